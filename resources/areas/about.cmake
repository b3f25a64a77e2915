# Pictures of the About box and the More Tools popup, one drawing each with
# the colours of every theme filled in at configure time:
#   theme|top|bottom|gleam|line|accent|sub|button top|button bottom|button edge
set(about_themes
  "Rainbow|#5B4E8C|#2E3A6E|#FFD27A|#FFFFFF|#FFC65C|#D9D2F2|#4B7BD6|#2F55A8|#8FB0EE"
  "Dark|#3A3F4B|#1B1E25|#FFD27A|#FFFFFF|#FFC65C|#B8BEC9|#4F86D9|#30589E|#7FA6E6"
  "Light|#EEF2F8|#C9D3E4|#F2B441|#2B3445|#D9902A|#5B6578|#F7F8FA|#DCE1EA|#9AA5B8")
set(about_src "${CMAKE_CURRENT_SOURCE_DIR}/images/about")
foreach(row IN LISTS about_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  list(GET cols 1 TOP)
  list(GET cols 2 BOTTOM)
  list(GET cols 3 GLEAM)
  list(GET cols 4 LINE)
  list(GET cols 5 ACCENT)
  list(GET cols 6 SUB)
  set(svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/about/${theme}")
  # The product picture of each product code, drawn at twice its size.
  foreach(product IN ITEMS "ZudevOrorudod|Zudev|Ororudod" "DataRecovery|Data|Recovery")
    string(REPLACE "|" ";" parts "${product}")
    list(GET parts 0 name)
    list(GET parts 1 LINE1)
    list(GET parts 2 LINE2)
    configure_file("${about_src}/about-picture.svg" "${svg_dir}/img_${name}AboutPixmap.svg" @ONLY)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/Res/${theme}/img_${name}AboutPixmap.png")
    ag_render_svg("${svg_dir}/img_${name}AboutPixmap.svg" "${out}" 338 552 ${font_files})
    list(APPEND image_files "${out}")
    string(APPEND qrc_entries "    <file alias=\"Res/${theme}/img_${name}AboutPixmap.png\">${out}</file>\n")
  endforeach()
  # The More Tools tile button, drawn at twice its 130 x 32 size.
  list(GET cols 7 TOP)
  list(GET cols 8 BOTTOM)
  list(GET cols 9 EDGE)
  configure_file("${about_src}/tile-button.svg" "${svg_dir}/img_Button.svg" @ONLY)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/Res/${theme}/img_Button.png")
  ag_render_svg("${svg_dir}/img_Button.svg" "${out}" 260 64)
  list(APPEND image_files "${out}")
  string(APPEND qrc_entries "    <file alias=\"Res/${theme}/img_Button.png\">${out}</file>\n")
endforeach()

