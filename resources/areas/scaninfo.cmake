# Pictures of the scan summary and the scan details popup: the bulb beside
# the Deep Scan hint and the popup's close button (normal and hover), one
# drawing each with the colours of every theme filled in at configure time.
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
#   theme|ray|glass|edge|base|close disc|close cross|hover disc|hover cross
set(scaninfo_themes
  "Rainbow|#FFE27A|#FFD54A|#8A6A10|#D8DCEB|#C9D2EE|#46557F|#FFFFFF|#D2453C"
  "Dark|#F2C94C|#F5C842|#7A5C0A|#9A9A9A|#A3A7AB|#2E3032|#D9534F|#FFFFFF"
  "Light|#F0B429|#FFD54A|#8A6A10|#7C8494|#A7A1A1|#FFFFFF|#D9534F|#FFFFFF")
set(scaninfo_src "${CMAKE_CURRENT_SOURCE_DIR}/images/scaninfo")
foreach(scaninfo_row IN LISTS scaninfo_themes)
  string(REPLACE "|" ";" scaninfo_cols "${scaninfo_row}")
  list(GET scaninfo_cols 0 scaninfo_theme)
  list(GET scaninfo_cols 1 SCANINFO_RAY)
  list(GET scaninfo_cols 2 SCANINFO_GLASS)
  list(GET scaninfo_cols 3 SCANINFO_EDGE)
  list(GET scaninfo_cols 4 SCANINFO_BASE)
  set(scaninfo_svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/scaninfo/${scaninfo_theme}")
  configure_file("${scaninfo_src}/bulb.svg" "${scaninfo_svg_dir}/img_Bulb.svg" @ONLY)
  list(GET scaninfo_cols 5 SCANINFO_DISC)
  list(GET scaninfo_cols 6 SCANINFO_CROSS)
  configure_file("${scaninfo_src}/close-details.svg" "${scaninfo_svg_dir}/img_CloseDetails.svg" @ONLY)
  list(GET scaninfo_cols 7 SCANINFO_DISC)
  list(GET scaninfo_cols 8 SCANINFO_CROSS)
  configure_file("${scaninfo_src}/close-details.svg" "${scaninfo_svg_dir}/img_CloseDetailsHover.svg" @ONLY)
  # Drawn at about three times their largest on-screen size (36 and 14 at 1.0).
  foreach(scaninfo_pic IN ITEMS Bulb=108 CloseDetails=42 CloseDetailsHover=42)
    string(REPLACE "=" ";" scaninfo_kv "${scaninfo_pic}")
    list(GET scaninfo_kv 0 scaninfo_name)
    list(GET scaninfo_kv 1 scaninfo_size)
    set(scaninfo_out "${CMAKE_CURRENT_BINARY_DIR}/Res/${scaninfo_theme}/img_${scaninfo_name}.png")
    ag_render_svg("${scaninfo_svg_dir}/img_${scaninfo_name}.svg" "${scaninfo_out}" ${scaninfo_size} ${scaninfo_size})
    list(APPEND image_files "${scaninfo_out}")
    string(APPEND qrc_entries "    <file alias=\"Res/${scaninfo_theme}/img_${scaninfo_name}.png\">${scaninfo_out}</file>\n")
  endforeach()
endforeach()
