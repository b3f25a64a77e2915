# The photo repair program's pictures, under the exact names its windows use
# (":/images/96-DPI/info 1.bmp" and so on): one drawing per kind of picture,
# its colours and glyph filled in at configure time, rendered for the form's
# own folder and for the three DPI folders at 1, 1.25 and 1.5 times the
# widget's 96-DPI size. They go into a resource library of their own,
# fennolite_resources, which only the photo repair program links.
set(fenno_src "${CMAKE_CURRENT_SOURCE_DIR}/images/fennolite")
set(fenno_svg "${CMAKE_CURRENT_BINARY_DIR}/svg/fennolite")
set(fenno_out "${CMAKE_CURRENT_BINARY_DIR}/fennolite")
set(fenno_qrc_entries "")
set(fenno_files "")
set(fenno_cjk_fonts "")
foreach(font IN ITEMS "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
                      "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf")
  if(EXISTS "${font}")
    list(APPEND fenno_cjk_fonts "${font}")
  else()
    message(STATUS "Font ${font} not found: the Add-file pictures of JA, CN, KO and HI need it")
  endif()
endforeach()

# Glyphs of the toolbar icons (20 x 20) and the caption buttons (45 x 29);
# "FG" is replaced by the glyph's colour.
set(fenno_glyph_info "<circle cx='10' cy='10' r='7.4' fill='none' stroke='FG' stroke-width='1.6'/><rect x='9.1' y='8.6' width='1.8' height='5.8' fill='FG'/><circle cx='10' cy='6.1' r='1.1' fill='FG'/>")
set(fenno_glyph_help "<circle cx='10' cy='10' r='7.4' fill='none' stroke='FG' stroke-width='1.6'/><path d='M 7.6 8 Q 7.6 5.4 10 5.4 Q 12.5 5.4 12.5 7.7 Q 12.5 9.2 10.9 9.9 Q 10 10.3 10 11.8' stroke='FG' stroke-width='1.7' fill='none' stroke-linecap='round'/><circle cx='10' cy='14.2' r='1.1' fill='FG'/>")
set(fenno_glyph_menu "<rect x='4' y='5' width='12' height='2' rx='1' fill='FG'/><rect x='4' y='9' width='12' height='2' rx='1' fill='FG'/><rect x='4' y='13' width='12' height='2' rx='1' fill='FG'/>")
set(fenno_glyph_update "<path d='M 15.2 10.6 A 5.3 5.3 0 1 1 13.4 6.1' stroke='FG' stroke-width='1.8' fill='none' stroke-linecap='round'/><polygon points='11.4,3.6 16.6,4.6 13.6,8.9' fill='FG'/>")
set(fenno_glyph_back "<path d='M 12.5 4.5 L 7 10 L 12.5 15.5' stroke='FG' stroke-width='2.2' fill='none' stroke-linecap='round' stroke-linejoin='round'/>")
set(fenno_glyph_close "<path d='M 18 10 L 27 19 M 27 10 L 18 19' stroke='FG' stroke-width='1.6' stroke-linecap='round'/>")
set(fenno_glyph_minimize "<rect x='17' y='14' width='11' height='1.6' fill='FG'/>")
set(fenno_mark_select "<path d='M 4.6 8.3 L 7 10.7 L 11.6 5.6' stroke='#ffffff' stroke-width='2' fill='none' stroke-linecap='round' stroke-linejoin='round'/>")
set(fenno_mark_partial "<rect x='4.5' y='7' width='7' height='2' rx='1' fill='#ffffff'/>")

# fenno_picture(TEMPLATE NAME W H [KEY=VALUE ...]): the picture NAME (its
# resource name below ":/images/", with its folder) drawn from TEMPLATE at
# W x H pixels; KEY=VALUE fills @KEY@ of the drawing. The fonts the tool
# loads are Roboto and those of fenno_picture_fonts.
function(fenno_picture template name w h)
  foreach(kv IN LISTS ARGN)
    string(FIND "${kv}" "=" at)
    string(SUBSTRING "${kv}" 0 ${at} key)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${kv}" ${from} -1 value)
    set(${key} "${value}")
  endforeach()
  set(W ${w})
  set(H ${h})
  set(RW ${w})
  set(RH ${h})
  math(EXPR RW "${w} - 1")
  math(EXPR RH "${h} - 1")
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(svg "${fenno_svg}/${id}.svg")
  if(IS_ABSOLUTE "${template}")
    configure_file("${template}" "${svg}" @ONLY)
  else()
    configure_file("${fenno_src}/${template}" "${svg}" @ONLY)
  endif()
  set(out "${fenno_out}/${name}")
  ag_render_svg("${svg}" "${out}" ${w} ${h} ${font_files} ${fenno_picture_fonts})
  set(fenno_qrc_entries "${fenno_qrc_entries}    <file alias=\"${name}\">${out}</file>\n" PARENT_SCOPE)
  set(fenno_files ${fenno_files} "${out}" PARENT_SCOPE)
endfunction()

# A toolbar icon or caption button: GLYPH in colour FG on BG.
function(fenno_icon template glyph name w h fg bg)
  string(REPLACE "FG" "${fg}" g "${fenno_glyph_${glyph}}")
  fenno_picture(${template} "${name}" ${w} ${h} "GLYPH=${g}" "BG=${bg}")
  set(fenno_qrc_entries "${fenno_qrc_entries}" PARENT_SCOPE)
  set(fenno_files ${fenno_files} PARENT_SCOPE)
endfunction()

# Colours: the ribbon's face behind the toolbar icons, and its hover and
# pressed shades; the glyph's colour; a muted glyph for disabled.
set(ribbon "#edf3ef")
set(ribbon_hover "#d4e8da")
set(ribbon_press "#bcdcc6")
set(glyph "#2f6f45")
set(glyph_muted "#a9b8ae")
set(caption "#ffffff")

# The forms' own pictures (the main window's form before the DPI sets).
fenno_picture(background.svg "background.png" 850 620)
fenno_picture(product-name.svg "Product Name.png" 461 103)
fenno_picture(separator.svg "img_MenuSeperator.png" 1 28)
fenno_picture(software-update.svg "img_SoftwareUpdate.png" 491 371)
foreach(state IN ITEMS "1=${ribbon}" "2=${ribbon_hover}" "3=${ribbon_press}")
  string(REPLACE "=" ";" s "${state}")
  list(GET s 0 n)
  list(GET s 1 bg)
  fenno_icon(tool-icon.svg info "info ${n}.png" 20 20 "${glyph}" "${bg}")
endforeach()
fenno_icon(tool-icon.svg help "img_Help.png" 20 20 "${glyph}" "${ribbon}")
fenno_icon(tool-icon.svg help "img_HelpHover.png" 20 20 "${glyph}" "${ribbon_hover}")
fenno_icon(tool-icon.svg help "img_HelpPressed.png" 20 20 "${glyph}" "${ribbon_press}")
fenno_icon(tool-icon.svg menu "img_Menu.png" 20 20 "${glyph}" "${ribbon}")
fenno_icon(tool-icon.svg menu "img_MenuHover.png" 20 20 "${glyph}" "${ribbon_hover}")
fenno_icon(tool-icon.svg menu "img_MenuPress.png" 20 20 "${glyph}" "${ribbon_press}")
fenno_icon(caption-button.svg close "close-1.png" 45 29 "#404040" "${caption}")
fenno_icon(caption-button.svg close "close-2.png" 45 29 "#ffffff" "#d9453b")
fenno_icon(caption-button.svg minimize "minimize-1.png" 45 29 "#404040" "${caption}")
fenno_icon(caption-button.svg minimize "minimize-2.png" 45 29 "#404040" "#e3e8e5")

# Button faces: name|width|height|fill|edge. The button draws its own
# (translated) text over the face.
set(fenno_faces
  "add 1|101|32|#f4f6f5|#9aa8a0" "add 2|101|32|#dfe6e2|#7f9086" "add 3|101|32|#dfe6e2|#7f9086"
  "Remove File 1|105|35|#f4f6f5|#9aa8a0" "Remove File 2|105|35|#e7ede9|#8a9a90" "Remove File 3|105|35|#dfe6e2|#7f9086"
  "Repair 1|117|32|#0a7d28|#08651f" "Repair 2|117|32|#9cc7a8|#8fbb9c" "Repair 3|117|32|#08651f|#065219"
  "save 1|152|32|#0a7d28|#08651f" "save 2|152|32|#9cc7a8|#8fbb9c" "save 3|152|32|#0a7d28|#08651f"
  "stop-1|117|35|#c8473c|#a8362c" "stop-2|117|35|#a8362c|#8c2c24")
foreach(face IN LISTS fenno_faces)
  string(REPLACE "|" ";" f "${face}")
  list(GET f 0 n)
  list(GET f 1 w)
  list(GET f 2 h)
  list(GET f 3 fill)
  list(GET f 4 edge)
  set(fenno_face_${n} "${w};${h};${fill};${edge}")
  fenno_picture(face.svg "${n}.png" ${w} ${h} "FILL=${fill}" "EDGE=${edge}")
endforeach()

# The Add-file button in the empty photo list: its text per language (the
# German files say GR).
set(fenno_add_texts
  "EN=Add File" "GR=Datei hinzufügen" "FR=Ajouter un fichier" "IT=Aggiungi file" "ES=Añadir archivo"
  "JA=ファイルを追加" "CN=添加文件" "KO=파일 추가" "DU=Bestand toevoegen" "BR=Adicionar arquivo"
  "HI=फ़ाइल जोड़ें")

# The three DPI sets.
foreach(set IN ITEMS "96-DPI=100" "120-DPI=125" "144-DPI=150")
  string(REPLACE "=" ";" s "${set}")
  list(GET s 0 dir)
  list(GET s 1 pct)
  # k(v): v times the set's factor, truncated.
  macro(fenno_k v outvar)
    math(EXPR ${outvar} "${v} * ${pct} / 100")
  endmacro()
  fenno_k(20 i20)
  fenno_k(45 c45)
  fenno_k(29 c29)
  fenno_k(16 k16)
  fenno_k(24 k24)
  fenno_k(28 k28)
  fenno_k(141 a141)
  fenno_icon(tool-icon.svg info "${dir}/info 1.bmp" ${i20} ${i20} "${glyph}" "${ribbon}")
  fenno_icon(tool-icon.svg info "${dir}/info 2.bmp" ${i20} ${i20} "${glyph}" "${ribbon_hover}")
  fenno_icon(tool-icon.svg help "${dir}/img_Help.bmp" ${i20} ${i20} "${glyph}" "${ribbon}")
  fenno_icon(tool-icon.svg help "${dir}/img_HelpHover.bmp" ${i20} ${i20} "${glyph}" "${ribbon_hover}")
  fenno_icon(tool-icon.svg update "${dir}/update-1.BMP" ${i20} ${i20} "${glyph}" "${ribbon}")
  fenno_icon(tool-icon.svg update "${dir}/update-2.BMP" ${i20} ${i20} "${glyph}" "${ribbon_hover}")
  fenno_icon(tool-icon.svg update "${dir}/update-3.BMP" ${i20} ${i20} "${glyph_muted}" "${ribbon}")
  if(dir STREQUAL "120-DPI")
    fenno_icon(tool-icon.svg menu "${dir}/img_Menu.bmp" ${i20} ${i20} "${glyph}" "${ribbon}")
    fenno_icon(tool-icon.svg menu "${dir}/img_MenuHover.bmp" ${i20} ${i20} "${glyph}" "${ribbon_hover}")
  else()
    fenno_icon(tool-icon.svg menu "${dir}/img_Menu.png" ${i20} ${i20} "${glyph}" "${ribbon}")
    fenno_icon(tool-icon.svg menu "${dir}/img_MenuHover.png" ${i20} ${i20} "${glyph}" "${ribbon_hover}")
    fenno_icon(tool-icon.svg menu "${dir}/img_MenuPress.png" ${i20} ${i20} "${glyph}" "${ribbon_press}")
  endif()
  if(dir STREQUAL "96-DPI")
    # The pressed close picture of this set, close_1.png, stays absent: the
    # button keeps its hover face while pressed.
    fenno_icon(caption-button.svg close "${dir}/close-1.png" ${c45} ${c29} "#404040" "${caption}")
    fenno_icon(caption-button.svg close "${dir}/close-2.png" ${c45} ${c29} "#ffffff" "#d9453b")
    fenno_icon(tool-icon.svg back "${dir}/back_a.bmp" ${i20} ${i20} "${glyph}" "${ribbon}")
    fenno_icon(tool-icon.svg back "${dir}/back_b.bmp" ${i20} ${i20} "${glyph_muted}" "${ribbon_press}")
  else()
    fenno_icon(caption-button.svg close "${dir}/close_2.png" ${c45} ${c29} "#404040" "${caption}")
    fenno_icon(caption-button.svg close "${dir}/close.png" ${c45} ${c29} "#ffffff" "#d9453b")
    fenno_icon(caption-button.svg close "${dir}/close_1.png" ${c45} ${c29} "#ffffff" "#b3372e")
    fenno_icon(tool-icon.svg back "${dir}/Back_Nor.bmp" ${i20} ${i20} "${glyph}" "${ribbon}")
    fenno_icon(tool-icon.svg back "${dir}/Back_H.bmp" ${i20} ${i20} "${glyph}" "${ribbon_hover}")
    fenno_icon(tool-icon.svg back "${dir}/Back-Disable.bmp" ${i20} ${i20} "${glyph_muted}" "${ribbon}")
  endif()
  fenno_icon(caption-button.svg minimize "${dir}/minimize-1.png" ${c45} ${c29} "#404040" "${caption}")
  fenno_icon(caption-button.svg minimize "${dir}/minimize-2.png" ${c45} ${c29} "#404040" "#e3e8e5")
  foreach(n IN ITEMS "add 1" "add 2" "Repair 1" "Repair 2" "stop-1" "Remove File 1" "Remove File 2" "Remove File 3"
                     "save 1" "save 2" "save 3")
    if(dir STREQUAL "96-DPI" AND n STREQUAL "save 3")
      continue()
    endif()
    if(NOT dir STREQUAL "96-DPI" AND n STREQUAL "save 1")
      continue()
    endif()
    list(GET fenno_face_${n} 0 w)
    list(GET fenno_face_${n} 1 h)
    list(GET fenno_face_${n} 2 fill)
    list(GET fenno_face_${n} 3 edge)
    fenno_k(${w} sw)
    fenno_k(${h} sh)
    fenno_picture(face.svg "${dir}/${n}.png" ${sw} ${sh} "FILL=${fill}" "EDGE=${edge}")
  endforeach()
  fenno_picture(check.svg "${dir}/img_SelectCheckBox.png" ${k16} ${k16} "FILL=#2f8f4e" "EDGE=#2f8f4e"
                "MARK=${fenno_mark_select}")
  fenno_picture(check.svg "${dir}/img_UnSelectCheckBox.png" ${k16} ${k16} "FILL=#ffffff" "EDGE=#7f9086" "MARK=")
  fenno_picture(check.svg "${dir}/img_PartiallyCheckBox.png" ${k16} ${k16} "FILL=#2f8f4e" "EDGE=#2f8f4e"
                "MARK=${fenno_mark_partial}")
  fenno_k(28 sep_h)
  fenno_picture(separator.svg "${dir}/img_MenuSeperator.png" 1 ${sep_h})
  fenno_k(848 rib_w)
  fenno_k(40 rib_h)
  fenno_picture(top-ribbon.svg "${dir}/top ribbon.png" ${rib_w} ${rib_h})
  fenno_picture(app-icon.svg "${dir}/16.png" ${k24} ${k24})
  fenno_picture(app-icon.svg "${dir}/24.png" ${k24} ${k24})
  fenno_k(461 pn_w)
  fenno_k(103 pn_h)
  fenno_picture(product-name.svg "${dir}/Product Name.png" ${pn_w} ${pn_h})
  fenno_k(491 su_w)
  fenno_k(371 su_h)
  fenno_picture(software-update.svg "${dir}/img_SoftwareUpdate.png" ${su_w} ${su_h})
  # The message dialogs: the large icons beside the message (the shared
  # dialog drawings in our colours) and the Yes, No and OK faces.
  set(icons "${CMAKE_CURRENT_SOURCE_DIR}/images/dialogs")
  fenno_k(66 k66)
  fenno_picture("${icons}/icon-question.svg" "${dir}/Help.png" ${k66} ${k66} "QUESTION=#2f8f4e" "RING=#ffffff")
  fenno_picture("${icons}/icon-done.svg" "${dir}/Mark.png" ${k66} ${k66} "INFO=#2f8f4e" "RING=#ffffff")
  fenno_picture("${icons}/icon-information.svg" "${dir}/info.png" ${k66} ${k66} "INFO=#3f9bd6" "RING=#ffffff")
  fenno_picture("${icons}/icon-warning.svg" "${dir}/warning.png" ${k66} ${k66} "WARN=#d9822b" "RING=#ffffff")
  fenno_k(88 yw)
  fenno_k(25 yh)
  fenno_k(90 ow)
  fenno_k(26 oh)
  fenno_picture(face.svg "${dir}/Yes.png" ${yw} ${yh} "FILL=#0a7d28" "EDGE=#08651f")
  fenno_picture(face.svg "${dir}/No-2.png" ${yw} ${yh} "FILL=#f4f6f5" "EDGE=#9aa8a0")
  fenno_picture(face.svg "${dir}/No_select.png" ${yw} ${yh} "FILL=#dfe6e2" "EDGE=#7f9086")
  fenno_picture(face.svg "${dir}/OK- Normal.png" ${ow} ${oh} "FILL=#0a7d28" "EDGE=#08651f")
  foreach(entry IN LISTS fenno_add_texts)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} code)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${entry}" ${from} -1 text)
    string(LENGTH "${text}" len)
    set(fs 15)
    if(len GREATER 14)
      set(fs 12)
    endif()
    set(folder "${dir}")
    if(code STREQUAL "KO")
      set(folder "Korean/${dir}")
    endif()
    set(ty 106)
    set(fenno_picture_fonts ${fenno_cjk_fonts})
    fenno_picture(add-file.svg "${folder}/Add file${code}.png" ${a141} ${a141} "FILL=#f6fbf7" "EDGE=#2f8f4e"
                  "TEXT=${text}" "FS=${fs}" "TY=${ty}")
    fenno_picture(add-file.svg "${folder}/Add file hot${code}.png" ${a141} ${a141} "FILL=#e7f3ea" "EDGE=#0a7d28"
                  "TEXT=${text}" "FS=${fs}" "TY=${ty}")
    fenno_picture(add-file.svg "${folder}/Add filepress${code}.png" ${a141} ${a141} "FILL=#d3eadb" "EDGE=#08651f"
                  "TEXT=${text}" "FS=${fs}" "TY=${ty}")
  endforeach()
  set(fenno_picture_fonts "")
endforeach()

set(fenno_qrc "${CMAKE_CURRENT_BINARY_DIR}/fennolite_resources.qrc")
file(CONFIGURE OUTPUT "${fenno_qrc}" CONTENT
"<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/images\">\n${fenno_qrc_entries}  </qresource>\n</RCC>\n")
set(fenno_qrc_cpp "${CMAKE_CURRENT_BINARY_DIR}/qrc_fennolite_resources.cpp")
add_custom_command(OUTPUT "${fenno_qrc_cpp}"
  COMMAND Qt5::rcc --name fennolite_resources -o "${fenno_qrc_cpp}" "${fenno_qrc}"
  DEPENDS "${fenno_qrc}" ${fenno_files}
  VERBATIM)
add_library(fennolite_resources STATIC "${fenno_qrc_cpp}")
set_target_properties(fennolite_resources PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
target_link_libraries(fennolite_resources PUBLIC Qt5::Core)
