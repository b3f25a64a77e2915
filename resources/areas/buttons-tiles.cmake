# Pictures of the shared buttons, tiles and the size editor, one drawing per
# picture with each theme's colours filled in at configure time, rendered at
# twice their largest shown size (at scale 1).
#   theme|frame edge|frame fill|fill opacity|frame accent|tile icon|tile icon hovered|
#   editor icon|editor icon hovered|pencil fill|cancel|cancel hovered|apply|apply hovered
set(buttons_tiles_themes
  "Rainbow|#FFFFFF|#FFFFFF|0.16|#FFD27A|#FFFFFF|#FFE2A6|#6E6E6E|#01A9FF|#FFF4D6|#C8504B|#E8574F|#3E9A4A|#4DB85A"
  "Dark|#9A9A9A|#FFFFFF|0.07|#E6C27C|#D8D8D8|#F2D69E|#8A8A8A|#4F86D9|#EDE3CC|#B9473F|#DB5046|#3F8E48|#4FAE58"
  "Light|#8FA8D0|#DCE6F5|0.55|#2F6FD0|#4A4A4A|#2F6FD0|#6E6E6E|#2F6FD0|#FFF4D6|#C8504B|#E8574F|#3E9A4A|#4DB85A")
set(buttons_tiles_src "${CMAKE_CURRENT_SOURCE_DIR}/images/buttons-tiles")

# buttons_tiles_picture(theme name template width height): the drawing with the
# current colour variables, rendered to Res/<theme>/img_<name>.png.
function(buttons_tiles_picture theme name template width height)
  set(svg "${CMAKE_CURRENT_BINARY_DIR}/svg/buttons-tiles/${theme}/img_${name}.svg")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/Res/${theme}/img_${name}.png")
  configure_file("${buttons_tiles_src}/${template}" "${svg}" @ONLY)
  ag_render_svg("${svg}" "${out}" ${width} ${height})
  set(image_files ${image_files} "${out}" PARENT_SCOPE)
  set(qrc_entries "${qrc_entries}    <file alias=\"Res/${theme}/img_${name}.png\">${out}</file>\n" PARENT_SCOPE)
endfunction()

foreach(row IN LISTS buttons_tiles_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  list(GET cols 1 EDGE)
  list(GET cols 2 FILL)
  list(GET cols 3 FILL_OPACITY)
  list(GET cols 4 ACCENT)
  list(GET cols 5 tile_icon)
  list(GET cols 6 tile_hover)
  list(GET cols 7 edit_icon)
  list(GET cols 8 edit_hover)
  list(GET cols 9 pencil_fill)
  list(GET cols 10 cancel)
  list(GET cols 11 cancel_hover)
  list(GET cols 12 apply)
  list(GET cols 13 apply_hover)

  # The tile's hover frame (293 x 57 on the tile).
  buttons_tiles_picture(${theme} DriveBoundary drive-boundary.svg 586 114)

  # Pictures on the page's face.
  set(ICON "${tile_icon}")
  buttons_tiles_picture(${theme} Info info.svg 32 32)
  buttons_tiles_picture(${theme} AdvancedSettings advanced-settings.svg 40 30)
  buttons_tiles_picture(${theme} VMFind vm-find.svg 40 40)
  set(ICON "${tile_hover}")
  buttons_tiles_picture(${theme} AdvancedSettingsHover advanced-settings.svg 40 30)
  buttons_tiles_picture(${theme} VMFindHover vm-find.svg 40 40)

  # The size editor in a table row.
  set(FILL "${pencil_fill}")
  set(ICON "${edit_icon}")
  buttons_tiles_picture(${theme} EditSize edit-size.svg 32 32)
  buttons_tiles_picture(${theme} EditCombo edit-combo.svg 40 40)
  set(ICON "${edit_hover}")
  buttons_tiles_picture(${theme} EditSizeHover edit-size.svg 32 32)
  buttons_tiles_picture(${theme} EditComboHover edit-combo.svg 40 40)
  set(FILL "${cancel}")
  buttons_tiles_picture(${theme} EditCancel edit-cancel.svg 28 28)
  set(FILL "${cancel_hover}")
  buttons_tiles_picture(${theme} EditCancelHover edit-cancel.svg 28 28)
  set(FILL "${apply}")
  buttons_tiles_picture(${theme} EditApply edit-apply.svg 28 28)
  set(FILL "${apply_hover}")
  buttons_tiles_picture(${theme} EditApplyHover edit-apply.svg 28 28)
endforeach()
