# Pictures of the file-type pages (the raw file-format page): the type icons
# of the selection tables, one generator drawing per file-type group with the
# type's extension written in, the same for every theme; and the page's
# controls in each theme (group expand buttons, group and row check boxes, tab
# buttons, the add tab's face, the combo arrow, the drop picture and the Add,
# Reset and Remove buttons of the sample page where the theme has none yet).
# Included by resources/CMakeLists.txt (ag_render_svg, image_files, qrc_entries).
set(ft_src "${CMAKE_CURRENT_SOURCE_DIR}/images/filetypes")
set(ft_svg_dir "${CMAKE_CURRENT_BINARY_DIR}/svg/filetypes")

# ---- Type icons (":/images/Format/"): resource name|generator|text
set(ft_type_icons
  "nikon_logo|photo|NEF"
  "Canon_logo|photo|CRW"
  "Olympus_logo|photo|ORF"
  "sony_logo|photo|SR2"
  "Kodak-Logo|photo|K25"
  "fuji_logo|photo|RAF"
  "Minolta_Logo|photo|MRW"
  "pentax_logo|photo|PEF"
  "Sigma|photo|X3F"
  "Jpg|photo|JPEG"
  "Tif|photo|TIFF"
  "Bmp|photo|BMP"
  "Gif|photo|GIF"
  "Png_Logo|photo|PNG"
  "XCF|photo|XCF"
  "PAT|photo|PAT"
  "ARW|photo|ARW"
  "img_DNG|photo|DNG"
  "PSP|photo|PSP"
  "PCT|photo|RAW"
  "RAW|photo|RW2"
  "MOS|photo|MOS"
  "WAV|audio|WAV"
  "AIFF|audio|AIFF"
  "RPS|audio|RPS"
  "MIDI|audio|MIDI"
  "MP4|audio|M4A"
  "AU|audio|AU"
  "OGG|audio|OGG"
  "WMV|audio|WMA"
  "AAC|audio|AAC"
  "RFL|audio|CAF"
  "RNS|audio|FLAC"
  "RA|audio|RA"
  "RealMedia|audio|RM"
  "MP3|audio|MP3"
  "AVI|video|AVI"
  "MOV|video|MOV"
  "img_MXF|video|MXF"
  "MKV|video|MKV"
  "MTS|video|MTS"
  "DIVX|video|DIVX"
  "OGM|video|OGM"
  "MOI|video|VID"
  "VOB|video|MPEG"
  "MPEG|video|MPEG"
  "img_rtf|video|DV"
  "img_doc|document|OFFI"
  "img_zip|archive|ZIP"
  "img_cwk|document|CWK"
  "img_pdf|document|PDF"
  "img_fla|document|DOC"
  "img_psd|photo|PSD"
  "img_ai|document|PDF"
  "img_eps|photo|EPS"
  "img_indd|photo|INDD"
  "img_swf|application|SWF"
  "img_flv|video|FLV"
  "img_c|video|AMV"
  "img_ics|application|ICS"
  "img_iphoto|application|IPHO"
  "img_scpt|application|SCPT"
  "img_mail|application|MUS"
  "img_sit|archive|SIT"
  "img_sitx|archive|BZ2"
  "img_bz2|archive|7Z"
  "img_rar|archive|RAR"
  "img_hqx|archive|HQX"
  "img_qbb|document|QBW"
  "img_nbp|document|NB"
  "img_tax|archive|CAB"
  "ERF|photo|ERF"
  "img_html|application|HTML"
  "img_qxp|document|QXD"
  "img_FileMaker|document|FP3"
  "img_AppleMail|application|EMLX"
  "img_Freehand|photo|FH3"
  "img_PostScript|document|PS"
  "img_CoralPresentation|application|MSG"
  "img_Encore|application|MUS"
  "img_iTunes|application|PLIS"
  "MCD|photo|MCD"
  "img_VectorWorks|photo|VWX"
  "img_MUS|application|MUS"
  "img_LotusNotes|application|NSF"
  "img_PMD|application|PMD"
  "img_Ptf|document|TAX"
  "img_MDB|photo|JP2"
  "img_ACCDB|photo|DJVU"
  "img_WPD|photo|PCX"
  "img_SDW|document|SDW"
  "img_WK1|photo|WMF"
  "img_WK3|photo|CDR"
  "img_WK4|photo|DWG"
  "img_FM3|photo|CPT"
  "img_FMT|photo|ANI"
  "img_INDT|photo|IFF"
  "img_WP|photo|MSP"
  "img_CDR|photo|WPG"
  "img_CPT|photo|ICNS"
  "img_VD|document|VSD"
  "img_DWG|audio|M3U"
  "img_DS4|audio|DSS"
  "img_DRW|audio|AU"
  "img_PGM|photo|PGM"
  "img_PPM|photo|PPM"
  "img_PCX|video|SMJP"
  "img_MNG|photo|MNG"
  "img_MSP|video|3G2"
  "img_WMF|video|F4V"
  "img_WPG|document|WPD"
  "img_EMF|photo|EMF"
  "img_ANI|archive|TAR"
  "img_AVS|archive|RPM"
  "img_DVM|archive|LZA"
  "img_QT|document|WK1"
  "img_ANM|document|WK3"
  "img_SMJPEG|document|WK4"
  "img_SCR|document|MDB"
  "img_FLC|photo|FLC"
  "img_CLK|document|ACCD"
  "img_M3D|text|RTF"
  "img_CDA|application|PST"
  "img_PST|application|CHM"
  "img_DBX|text|HLP"
  "img_NTF|application|PLIS"
  "img_EML|application|DBX"
  "img_DCI|application|VCF"
  "img_ARJ|archive|ARJ"
  "img_CAB|archive|XZ"
  "img_7z|archive|GZ"
  "img_LZA|photo|WEBP"
  "img_RPM|photo|JXR"
  "img_TAR|photo|EXR"
  "img_MHT|photo|AVIF"
  "img_MHTML|photo|PSB"
  "img_ASPX|photo|FITS"
  "img_JSP|photo|DPX"
  "img_PHP|audio|WV"
  "img_DBF|audio|APE"
  "img_QDF|audio|MPC"
  "img_QSD|audio|VOC"
  "img_ABD|audio|XM"
  "img_CBK|audio|S3M"
  "img_CAS|audio|IT"
  "img_CHM|video|NUT"
  "img_HLP|video|BIK"
  "img_CXI|text|HDF"
  "img_EIP|archive|ZIP"
  "img_IIQ|photo|IIQ"
  "img_SFD|video|SFD"
  "img_FCPEvent|application|PLIS"
  "img_SQLite3|application|SQLI"
  "img_SRW|photo|SRW"
  "img_Opus|audio|OPUS"
  "img_iWork|document|IWOR"
  "img_Book|document|OFFI"
  "img_iBook|archive|ZIP"
  "img_BAY|photo|JPEG"
  "img_HEIC|photo|HEIC"
  "img_HWP|application|SHW"
  "img_ODT|document|ODT"
  "img_ODS|document|OTT"
  "img_OTT|document|ODS"
  "img_OTS|document|ODB"
  "img_ODM|document|OTS"
  "img_ODB|document|ODM"
  "img_ODP|document|ODP"
  "img_OTP|document|OTP"
  "img_ARI|photo|ARI"
  "img_AEP|video|AEP"
  "img_MOBI|document|MOBI"
  "img_F4V|video|MP4"
  "img_BRAW|video|MQV"
  "img_CR3|photo|CR3"
)
foreach(ft_row IN LISTS ft_type_icons)
  string(REPLACE "|" ";" ft_cols "${ft_row}")
  list(GET ft_cols 0 ft_name)
  list(GET ft_cols 1 ft_generator)
  list(GET ft_cols 2 FT_LABEL)
  configure_file("${ft_src}/type-${ft_generator}.svg" "${ft_svg_dir}/Format/${ft_name}.svg" @ONLY)
  # Drawn at twice the largest size the tables ask for (48 at scale 1.0).
  set(ft_out "${CMAKE_CURRENT_BINARY_DIR}/Format/${ft_name}.png")
  ag_render_svg("${ft_svg_dir}/Format/${ft_name}.svg" "${ft_out}" 96 96 ${font_files})
  list(APPEND image_files "${ft_out}")
  string(APPEND qrc_entries "    <file alias=\"Format/${ft_name}.png\">${ft_out}</file>\n")
endforeach()

# ---- Theme pictures
#   theme|face|edge|mark|hover face|hover mark|box face|box edge|tick|tab face|tab edge|tab mark|panel|panel edge
#   |drop face|selected tab face
set(ft_themes
  "Rainbow|#46557F|#8090C0|#FFFFFF|#6A7FD0|#FFD27A|#FFFFFF|#46557F|#46557F|#5A6A98|#8090C0|#FFD27A|#5C6C9C|#8090C0|#6878A8|#46557F"
  "Dark|#4A4A4A|#8A8A8A|#E0E0E0|#5A5A5A|#67C2FF|#FFFFFF|#6E6E6E|#285BB7|#4E4E4E|#6E6E6E|#67C2FF|#444444|#5E5E5E|#4C4C4C|#2B2B2B"
  "Light|#FFFFFF|#979797|#505050|#E3E7EE|#2F6FD0|#FFFFFF|#8A93A6|#2F6FD0|#E3E7EE|#C5C8CF|#2F6FD0|#F4F5F8|#D1D7E1|#FAFBFC|#2F6FD0")
set(ft_tick_mark [=[<path d="M6,12.5 L10.5,17 L18.5,7.5" fill="none" stroke="@FT_TICKCOLOUR@" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>]=])
set(ft_dash_mark [=[<line x1="6.5" y1="12" x2="17.5" y2="12" stroke="@FT_TICKCOLOUR@" stroke-width="3" stroke-linecap="round"/>]=])
set(ft_plus_bar [=[<line x1="20" y1="10" x2="20" y2="30"/>]=])
foreach(ft_row IN LISTS ft_themes)
  string(REPLACE "|" ";" ft_cols "${ft_row}")
  list(GET ft_cols 0 ft_theme)
  set(ft_dir "${ft_svg_dir}/${ft_theme}")
  set(ft_pics "")
  # Expand buttons: a plus while the group is closed, a minus while it is open.
  foreach(ft_kind IN ITEMS Add Expand)
    foreach(ft_state IN ITEMS "" Hover)
      list(GET ft_cols 1 FT_FACE)
      list(GET ft_cols 2 FT_EDGE)
      list(GET ft_cols 3 FT_MARK)
      if(ft_state STREQUAL "Hover")
        list(GET ft_cols 4 FT_FACE)
        list(GET ft_cols 5 FT_MARK)
      endif()
      if(ft_kind STREQUAL "Add")
        set(FT_VBAR "${ft_plus_bar}")
      else()
        set(FT_VBAR "")
      endif()
      configure_file("${ft_src}/expand.svg" "${ft_dir}/img_FileList${ft_kind}${ft_state}.svg" @ONLY)
      list(APPEND ft_pics "img_FileList${ft_kind}${ft_state}|40|40")
    endforeach()
  endforeach()
  # Group check boxes (img_Format...) and row check boxes (img_Table...).
  list(GET ft_cols 6 FT_FACE)
  list(GET ft_cols 7 FT_EDGE)
  list(GET ft_cols 8 ft_tick)
  list(GET ft_cols 5 ft_hover_tick)
  foreach(ft_check IN ITEMS "FormatChecked|tick" "FormatUnchecked|none" "FormatPartiallyChecked|dash"
                            "TableSelectCheckBox|tick" "TableUnSelectCheckBox|none")
    string(REPLACE "|" ";" ft_kv "${ft_check}")
    list(GET ft_kv 0 ft_name)
    list(GET ft_kv 1 ft_mark)
    foreach(ft_state IN ITEMS "" Hover)
      if(ft_state STREQUAL "Hover")
        set(FT_TICKCOLOUR "${ft_hover_tick}")
        set(FT_EDGE_SAVED "${FT_EDGE}")
        set(FT_EDGE "${ft_hover_tick}")
      else()
        set(FT_TICKCOLOUR "${ft_tick}")
      endif()
      if(ft_mark STREQUAL "tick")
        string(CONFIGURE "${ft_tick_mark}" FT_TICK @ONLY)
      elseif(ft_mark STREQUAL "dash")
        string(CONFIGURE "${ft_dash_mark}" FT_TICK @ONLY)
      else()
        set(FT_TICK "")
      endif()
      configure_file("${ft_src}/check.svg" "${ft_dir}/img_${ft_name}${ft_state}.svg" @ONLY)
      list(APPEND ft_pics "img_${ft_name}${ft_state}|36|36")
      if(ft_state STREQUAL "Hover")
        set(FT_EDGE "${FT_EDGE_SAVED}")
      endif()
    endforeach()
  endforeach()
  # Tab buttons: the selected tab has a face of its own (under Light the
  # accent, which its white text stands on) and the accent bar.
  list(GET ft_cols 10 FT_EDGE)
  foreach(ft_tab IN ITEMS SelectFileType AddFileType)
    foreach(ft_state IN ITEMS Selected Unselected)
      if(ft_state STREQUAL "Selected")
        list(GET ft_cols 15 FT_FACE)
        list(GET ft_cols 11 FT_MARK)
        if(ft_theme STREQUAL "Light")
          set(FT_MARK "#1D4F9C")
        endif()
      else()
        list(GET ft_cols 9 FT_FACE)
        set(FT_MARK "${FT_FACE}")
      endif()
      configure_file("${ft_src}/tab.svg" "${ft_dir}/img_${ft_tab}${ft_state}.svg" @ONLY)
      list(APPEND ft_pics "img_${ft_tab}${ft_state}|278|54")
    endforeach()
  endforeach()
  # The add tab's face and the combo arrow.
  list(GET ft_cols 12 FT_FACE)
  list(GET ft_cols 13 FT_EDGE)
  configure_file("${ft_src}/background.svg" "${ft_dir}/img_AddFormatBackground.svg" @ONLY)
  list(APPEND ft_pics "img_AddFormatBackground|682|320")
  foreach(ft_state IN ITEMS "" Hover)
    list(GET ft_cols 1 FT_FACE)
    list(GET ft_cols 3 FT_MARK)
    if(ft_state STREQUAL "Hover")
      list(GET ft_cols 4 FT_FACE)
      list(GET ft_cols 5 FT_MARK)
    endif()
    configure_file("${ft_src}/combo.svg" "${ft_dir}/img_FormatCombo${ft_state}.svg" @ONLY)
    list(APPEND ft_pics "img_FormatCombo${ft_state}|48|40")
  endforeach()
  # The remove cell of a user-added type (one picture for every state).
  set(FT_FACE "#FFFFFF")
  set(FT_EDGE "#D83B3B")
  set(FT_MARK "#D83B3B")
  configure_file("${ft_src}/remove-type.svg" "${ft_dir}/img_FormatRemove.svg" @ONLY)
  list(APPEND ft_pics "img_FormatRemove|32|32")
  # Sample page buttons: Light's Add and Remove come from the Resume Recovery
  # area; the other themes' Add and Remove, and Light's Reset, are drawn here.
  foreach(ft_state IN ITEMS "" Hover)
    list(GET ft_cols 1 FT_FACE)
    list(GET ft_cols 2 FT_EDGE)
    list(GET ft_cols 3 FT_MARK)
    if(ft_state STREQUAL "Hover")
      list(GET ft_cols 4 FT_FACE)
      list(GET ft_cols 5 FT_MARK)
    endif()
    set(RESUME_DISC "${FT_FACE}")
    set(RESUME_RIM "${FT_EDGE}")
    set(RESUME_MARK "${FT_MARK}")
    if(ft_theme STREQUAL "Light")
      configure_file("${ft_src}/reset.svg" "${ft_dir}/img_Reset${ft_state}.svg" @ONLY)
      list(APPEND ft_pics "img_Reset${ft_state}|78|78")
    else()
      configure_file("${CMAKE_CURRENT_SOURCE_DIR}/images/resumepage/add.svg" "${ft_dir}/img_Add${ft_state}.svg" @ONLY)
      configure_file("${CMAKE_CURRENT_SOURCE_DIR}/images/resumepage/remove.svg" "${ft_dir}/img_Remove${ft_state}.svg" @ONLY)
      list(APPEND ft_pics "img_Add${ft_state}|78|78" "img_Remove${ft_state}|78|78")
    endif()
  endforeach()
  foreach(ft_pic IN LISTS ft_pics)
    string(REPLACE "|" ";" ft_kv "${ft_pic}")
    list(GET ft_kv 0 ft_name)
    list(GET ft_kv 1 ft_w)
    list(GET ft_kv 2 ft_h)
    set(ft_out "${CMAKE_CURRENT_BINARY_DIR}/Res/${ft_theme}/${ft_name}.png")
    ag_render_svg("${ft_dir}/${ft_name}.svg" "${ft_out}" ${ft_w} ${ft_h})
    list(APPEND image_files "${ft_out}")
    string(APPEND qrc_entries "    <file alias=\"Res/${ft_theme}/${ft_name}.png\">${ft_out}</file>\n")
  endforeach()
  # The drop picture carries no words, so one drawing serves every language
  # folder the page looks in.
  foreach(ft_state IN ITEMS "" Hover)
    list(GET ft_cols 14 FT_FACE)
    list(GET ft_cols 2 FT_EDGE)
    list(GET ft_cols 3 FT_MARK)
    if(ft_state STREQUAL "Hover")
      list(GET ft_cols 5 FT_EDGE)
      list(GET ft_cols 5 FT_MARK)
    endif()
    configure_file("${ft_src}/drop.svg" "${ft_dir}/img_DragImage${ft_state}.svg" @ONLY)
    set(ft_out "${CMAKE_CURRENT_BINARY_DIR}/Res/${ft_theme}/img_DragImage${ft_state}.png")
    ag_render_svg("${ft_dir}/img_DragImage${ft_state}.svg" "${ft_out}" 630 171)
    list(APPEND image_files "${ft_out}")
    foreach(ft_lang IN ITEMS EN DE FR IT ES JA CN KO DU BR HI)
      string(APPEND qrc_entries
             "    <file alias=\"Res/${ft_theme}/${ft_lang}/img_DragImage${ft_state}.png\">${ft_out}</file>\n")
    endforeach()
  endforeach()
endforeach()
