# Pictures of the document viewers: the help viewer's page step buttons
# (Previous, Next and their disabled faces) in each theme's media-control
# folder, drawn at twice their 24 x 24 size.
#   theme|face|edge|arrow|disabled face|disabled arrow
set(viewer_themes
  "Vibrant|#46557F|#8090C0|#FFD27A|#3A4566|#6E7894"
  "Dark|#5A5A5A|#8A8A8A|#E6C27C|#4A4A4A|#767676"
  "Light|#2F6FD0|#2458A8|#FFFFFF|#D5D9E1|#A0A6B2")
set(viewer_src "${CMAKE_CURRENT_SOURCE_DIR}/images/viewers")
foreach(row IN LISTS viewer_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  set(svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/Player/${theme}")
  foreach(state IN ITEMS "" Disabled)
    if(state STREQUAL "")
      list(GET cols 1 FACE)
      list(GET cols 2 EDGE)
      list(GET cols 3 ARROW)
    else()
      list(GET cols 4 FACE)
      list(GET cols 4 EDGE)
      list(GET cols 5 ARROW)
    endif()
    foreach(pair IN ITEMS Backward=step-backward Forward=step-forward)
      string(REPLACE "=" ";" kv "${pair}")
      list(GET kv 0 name)
      list(GET kv 1 drawing)
      set(svg "${svg_dir}/img_${name}${state}.svg")
      configure_file("${viewer_src}/${drawing}.svg" "${svg}" @ONLY)
      set(out "${CMAKE_CURRENT_BINARY_DIR}/Player/${theme}/img_${name}${state}.png")
      ag_render_svg("${svg}" "${out}" 48 48)
      list(APPEND image_files "${out}")
      string(APPEND qrc_entries "    <file alias=\"Player/${theme}/img_${name}${state}.png\">${out}</file>\n")
    endforeach()
  endforeach()
endforeach()
