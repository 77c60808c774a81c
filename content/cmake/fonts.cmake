# The texts' fonts come from Debian's packages (fonts-dejavu-core,
# fonts-noto-cjk): they are linked into ${ZEMBRANT_CONTENT_OUT}/fonts, where
# catalogue entries marked "generated" find them. A font that is not
# installed is only warned about: the engine draws with the other one.
set(FONT_OUT ${ZEMBRANT_CONTENT_OUT}/fonts)
file(MAKE_DIRECTORY ${FONT_OUT})
foreach(font
    "DejaVuSans.ttf=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "NotoSansCJK-Regular.ttc=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
  string(REPLACE "=" ";" parts ${font})
  list(GET parts 0 name)
  list(GET parts 1 system)
  if(EXISTS ${system})
    file(CREATE_LINK ${system} ${FONT_OUT}/${name} SYMBOLIC)
  else()
    message(WARNING "${system} is not installed (scripts/install-deps.sh installs it); "
      "texts fall back to the other font")
  endif()
endforeach()
