# Pictures of the General settings page: the separator lines, the combo
# boxes' drop-down arrow (normal and hovered) and the disabled check box
# indicators, one drawing each with the theme's colours filled in.
#   theme|line|arrow|hover face|disabled fill|disabled edge
set(settingspage_themes
  "Rainbow|#FFFFFF|#FFFFFF|#8EA2D6|#7F8DB5|#9AB1BC"
  "Dark|#FFFFFF|#FFFFFF|#6E6E6E|#6A6A6A|#8A8A8A"
  "Light|#444444|#444444|#D5DBE5|#B9BEC8|#9AA0AA")
set(settingspage_src "${CMAKE_CURRENT_SOURCE_DIR}/images/settingspage")
foreach(row IN LISTS settingspage_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  list(GET cols 1 LINE)
  list(GET cols 2 ARROW)
  list(GET cols 4 DISABLED)
  list(GET cols 5 DISABLED_EDGE)
  set(svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/settingspage/${theme}")
  configure_file("${settingspage_src}/separator.svg" "${svg_dir}/img_GeneralSep.svg" @ONLY)
  set(FACE "${ARROW}")
  set(FACE_OPACITY "0")
  configure_file("${settingspage_src}/combo-arrow.svg" "${svg_dir}/img_GeneralCombo.svg" @ONLY)
  list(GET cols 3 FACE)
  set(FACE_OPACITY "0.55")
  configure_file("${settingspage_src}/combo-arrow.svg" "${svg_dir}/img_GeneralComboHover.svg" @ONLY)
  configure_file("${settingspage_src}/check-select-disabled.svg" "${svg_dir}/img_SelectDisabled.svg" @ONLY)
  configure_file("${settingspage_src}/check-unselect-disabled.svg" "${svg_dir}/img_UnselectDisabled.svg" @ONLY)
  foreach(pic IN ITEMS GeneralSep=730x2 GeneralCombo=48x40 GeneralComboHover=48x40 SelectDisabled=32x32
                       UnselectDisabled=32x32)
    string(REPLACE "=" ";" kv "${pic}")
    list(GET kv 0 name)
    list(GET kv 1 size)
    string(REPLACE "x" ";" wh "${size}")
    list(GET wh 0 w)
    list(GET wh 1 h)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/Res/${theme}/img_${name}.png")
    ag_render_svg("${svg_dir}/img_${name}.svg" "${out}" ${w} ${h})
    list(APPEND image_files "${out}")
    if(name STREQUAL "GeneralSep")
      # The five separators of the page share one drawing.
      foreach(n RANGE 1 5)
        string(APPEND qrc_entries "    <file alias=\"Res/${theme}/img_GeneralSep${n}.png\">${out}</file>\n")
      endforeach()
    else()
      string(APPEND qrc_entries "    <file alias=\"Res/${theme}/img_${name}.png\">${out}</file>\n")
    endif()
  endforeach()
endforeach()
