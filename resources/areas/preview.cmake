# The preview window's loading animation, one per theme folder of the
# preview pictures, in a colour that reads on that theme's pane (drawn with
# the other pictures of its folder, see ag_render_later).
#   theme folder|spinner colour
set(preview_loading_themes
  "Vibrant|#FFD27A"
  "Dark|#67C2FF"
  "Light|#2F6FD0")
foreach(row IN LISTS preview_loading_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 folder)
  list(GET cols 1 colour)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/Preview/${folder}/img_Loading.gif")
  ag_render_later("${out}" "" spinner-gif "${out}" 128 "${colour}")
  string(APPEND qrc_entries "    <file alias=\"Preview/${folder}/img_Loading.gif\">${out}</file>\n")
  list(APPEND image_files "${out}")
endforeach()
