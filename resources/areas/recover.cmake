# Pictures of the saving step's dialogs: the radio button indicators of the
# advanced saving settings and their three tabs (normal and selected), one
# drawing each with the colours of every theme filled in at configure time.
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
#   theme|radio folder|radio names|tab folder|radio face|radio edge|radio dot|
#   tab fill|tab edge|tab mark|selected fill|selected edge|selected mark
set(recover_themes
  "Rainbow|Res/Rainbow|img_ResultRadioButton|Preview/Vibrant|#46557F|#E2EAFF|#FFD27A|#46557F|#8090C0|#46557F|#6A7FD0|#C9D2EE|#FFD27A"
  "Dark|Res/Dark|img_RadioButton|Preview/Dark|#2B2B2B|#BDBDBD|#67C2FF|#4A4A4A|#6E6E6E|#4A4A4A|#285BB7|#67C2FF|#67C2FF"
  "Light|Res/Light|img_RadioButton|Preview/Light|#FFFFFF|#8A8F99|#026FF3|#E3E7EE|#C5C8CF|#E3E7EE|#2F6FD0|#2458A8|#2458A8")
set(recover_src "${CMAKE_CURRENT_SOURCE_DIR}/images/recover")
foreach(recover_row IN LISTS recover_themes)
  string(REPLACE "|" ";" recover_cols "${recover_row}")
  list(GET recover_cols 0 recover_theme)
  list(GET recover_cols 1 recover_radio_folder)
  list(GET recover_cols 2 recover_radio_name)
  list(GET recover_cols 3 recover_tab_folder)
  list(GET recover_cols 4 RECOVER_FACE)
  list(GET recover_cols 5 RECOVER_EDGE)
  list(GET recover_cols 6 RECOVER_DOT)
  set(recover_svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/recover/${recover_theme}")
  configure_file("${recover_src}/radio-on.svg" "${recover_svg_dir}/radio-on.svg" @ONLY)
  configure_file("${recover_src}/radio-off.svg" "${recover_svg_dir}/radio-off.svg" @ONLY)
  list(GET recover_cols 7 RECOVER_FILL)
  list(GET recover_cols 8 RECOVER_EDGE)
  list(GET recover_cols 9 RECOVER_MARK)
  configure_file("${recover_src}/tab.svg" "${recover_svg_dir}/tab-normal.svg" @ONLY)
  list(GET recover_cols 10 RECOVER_FILL)
  list(GET recover_cols 11 RECOVER_EDGE)
  list(GET recover_cols 12 RECOVER_MARK)
  configure_file("${recover_src}/tab.svg" "${recover_svg_dir}/tab-selected.svg" @ONLY)

  # Radio indicators, drawn at twice their 14 x 14 size.
  foreach(recover_pic IN ITEMS On=radio-on Off=radio-off)
    string(REPLACE "=" ";" recover_kv "${recover_pic}")
    list(GET recover_kv 0 recover_state)
    list(GET recover_kv 1 recover_drawing)
    set(recover_out "${CMAKE_CURRENT_BINARY_DIR}/${recover_radio_folder}/${recover_radio_name}${recover_state}.png")
    ag_render_svg("${recover_svg_dir}/${recover_drawing}.svg" "${recover_out}" 28 28)
    list(APPEND image_files "${recover_out}")
    string(APPEND qrc_entries
      "    <file alias=\"${recover_radio_folder}/${recover_radio_name}${recover_state}.png\">${recover_out}</file>\n")
  endforeach()
  # The three tabs share one drawing per state, at twice their 100 x 27 size.
  foreach(recover_state IN ITEMS Unselected=tab-normal Selected=tab-selected)
    string(REPLACE "=" ";" recover_kv "${recover_state}")
    list(GET recover_kv 0 recover_state_name)
    list(GET recover_kv 1 recover_drawing)
    set(recover_out "${CMAKE_CURRENT_BINARY_DIR}/${recover_tab_folder}/recover-${recover_drawing}.png")
    ag_render_svg("${recover_svg_dir}/${recover_drawing}.svg" "${recover_out}" 200 54)
    list(APPEND image_files "${recover_out}")
    foreach(recover_tab IN ITEMS Compression Recovery Filter)
      string(APPEND qrc_entries
        "    <file alias=\"${recover_tab_folder}/img_${recover_tab}${recover_state_name}.png\">${recover_out}</file>\n")
    endforeach()
  endforeach()
endforeach()
