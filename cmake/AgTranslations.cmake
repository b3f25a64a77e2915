# ag_add_translations(TARGET FOLDER TS_PATTERN [LANGUAGES ...] [QT_MODULES ...])
# Compiles the catalogue of each of the eleven languages (TS_PATTERN with
# @LANG@ replaced by the language's folder name: EN, DE, ... HI) with
# lrelease into <bin>/FOLDER/XX/LANG_XX.qm, and copies Qt's own catalogues of
# the language (QT_MODULES, default qt and qtbase) beside it where the system
# has them. LANGUAGES maps each folder name to Qt's code of the language
# ("DE=de"); an empty code loads no Qt catalogue. SHARED_TS names further
# catalogue patterns (the texts of shared code) compiled into the same .qm
# where the language has them. TARGET builds them.
function(ag_add_translations target folder ts_pattern)
  cmake_parse_arguments(ARG "" "" "LANGUAGES;QT_MODULES;SHARED_TS" ${ARGN})
  if(NOT ARG_QT_MODULES)
    set(ARG_QT_MODULES qt qtbase)
  endif()
  if(NOT ARG_LANGUAGES)
    set(ARG_LANGUAGES "EN=" "DE=de" "FR=fr" "IT=it" "ES=es" "JA=ja" "CN=zh_CN" "KO=ko" "DU=nl" "BR=pt_BR" "HI=")
  endif()
  set(qt_translations_dir "/usr/share/qt5/translations")
  set(outputs "")
  foreach(entry IN LISTS ARG_LANGUAGES)
    string(REPLACE "=" ";" parts "${entry}=")
    list(GET parts 0 lang)
    list(GET parts 1 code)
    set(out_dir "${AG_BIN_DIR}/${folder}/${lang}")
    string(REPLACE "@LANG@" "${lang}" ts "${ts_pattern}")
    if(EXISTS "${ts}")
      set(all_ts "${ts}")
      foreach(shared IN LISTS ARG_SHARED_TS)
        string(REPLACE "@LANG@" "${lang}" shared_ts "${shared}")
        if(EXISTS "${shared_ts}")
          list(APPEND all_ts "${shared_ts}")
        endif()
      endforeach()
      set(qm "${out_dir}/LANG_${lang}.qm")
      add_custom_command(OUTPUT "${qm}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
        COMMAND Qt5::lrelease -silent ${all_ts} -qm "${qm}"
        DEPENDS ${all_ts}
        VERBATIM)
      list(APPEND outputs "${qm}")
    endif()
    if(code)
      foreach(module IN LISTS ARG_QT_MODULES)
        set(qt_src "${qt_translations_dir}/${module}_${code}.qm")
        if(EXISTS "${qt_src}")
          set(dst "${out_dir}/${module}_${code}.qm")
          add_custom_command(OUTPUT "${dst}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
            COMMAND ${CMAKE_COMMAND} -E copy_if_different "${qt_src}" "${dst}"
            DEPENDS "${qt_src}"
            VERBATIM)
          list(APPEND outputs "${dst}")
        endif()
      endforeach()
    endif()
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
