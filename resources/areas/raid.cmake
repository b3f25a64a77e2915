# Pictures of the RAID pages and dialogs: the RAID home page's picture, the
# row icons of the result and disk lists, the level buttons and the small
# picture buttons of the build dialog (add, remove, up, down, the parameter
# strips' show more / show less), and the volume icon of the RAID partition
# page under Dark and Light. Drawn at two or three times their size.
#   theme|body|edge|accent|button face|button face hover|ink
set(raid_themes
  "Rainbow|#E9F3FF|#3E5F8A|#00C6A7|#46557F|#5A6A98|#FFFFFF"
  "Dark|#D9D9D9|#4A4A4A|#67C2FF|#5A5A5A|#6E6E6E|#FFFFFF"
  "Light|#FFFFFF|#5B6B82|#026FF3|#E4E8EF|#D2DAE6|#2B3A52")
set(raid_src "${CMAKE_CURRENT_SOURCE_DIR}/images/raid")

# raid_picture(alias template width height): the template with the current
# variables filled in, drawn to <alias>.png.
function(raid_picture alias template width height)
  set(svg "${CMAKE_CURRENT_BINARY_DIR}/svg/raid/${alias}.svg")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${alias}.png")
  configure_file("${raid_src}/${template}" "${svg}" @ONLY)
  ag_render_svg("${svg}" "${out}" ${width} ${height})
  set(image_files ${image_files} "${out}" PARENT_SCOPE)
  set(qrc_entries "${qrc_entries}    <file alias=\"${alias}.png\">${out}</file>\n" PARENT_SCOPE)
endfunction()

#   name|glyph path
set(raid_glyphs
  "Add|M12 7 V17 M7 12 H17"
  "Remove|M7 12 H17"
  "Up|M7 14 L12 9 L17 14"
  "Down|M7 10 L12 15 L17 10"
  "ShowMore|M7 12 H17 M12 7 V17"
  "ShowLess|M7 12 H17")

foreach(row IN LISTS raid_themes)
  string(REPLACE "|" ";" cols "${row}")
  list(GET cols 0 theme)
  list(GET cols 1 BODY)
  list(GET cols 2 EDGE)
  list(GET cols 3 ACCENT)
  list(GET cols 4 face)
  list(GET cols 5 face_hover)
  list(GET cols 6 INK)
  raid_picture("Res/${theme}/img_RAIDHome" raid-home.svg 512 512)
  raid_picture("RAID/${theme}/img_CreatedRAID" raid-set.svg 138 138)
  raid_picture("RAID/${theme}/img_RAIDSmall" raid-set.svg 48 48)
  if(NOT theme STREQUAL "Rainbow")
    raid_picture("Res/${theme}/img_Volume" volume.svg 78 78)
  endif()
  foreach(level IN ITEMS 0 5 6)
    set(FILL "${face}")
    raid_picture("RAID/${theme}/img_RAID${level}Unselected" level-button.svg 200 64)
    set(FILL "${ACCENT}")
    raid_picture("RAID/${theme}/img_RAID${level}Selected" level-button.svg 200 64)
  endforeach()
  foreach(glyph_row IN LISTS raid_glyphs)
    string(REPLACE "|" ";" gcols "${glyph_row}")
    list(GET gcols 0 name)
    list(GET gcols 1 GLYPH)
    set(FILL "${face}")
    raid_picture("Raid/${theme}/img_${name}" glyph-button.svg 48 48)
    set(FILL "${face_hover}")
    raid_picture("Raid/${theme}/img_${name}Hover" glyph-button.svg 48 48)
    if(name STREQUAL "ShowMore")
      set(FILL "${ACCENT}")
      raid_picture("Raid/${theme}/img_${name}Pressed" glyph-button.svg 48 48)
    endif()
  endforeach()
endforeach()
