# The static tables: content/tables/<Asset>.json are the readable sources; the
# table packer checks them and writes the encrypted assets
# ${ZEMBRANT_CONTENT_OUT}/tables/<Asset>.bytes with the key of the build
# setting content/resources/BytesControllerSetting.json, which the game reads
# at run time. The packer also checks the tables against the catalogue
# content/catalogue.json (every unit row's template, every unit profile's row).
set(TABLE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/content/tables)
set(TABLE_OUT_DIR ${ZEMBRANT_CONTENT_OUT}/tables)
set(TABLE_KEY_SETTING ${PROJECT_SOURCE_DIR}/content/resources/BytesControllerSetting.json)
file(GLOB TABLE_SOURCES CONFIGURE_DEPENDS ${TABLE_SOURCE_DIR}/*.json)
set(TABLE_ASSETS)
foreach(source ${TABLE_SOURCES})
  get_filename_component(asset ${source} NAME_WE)
  list(APPEND TABLE_ASSETS ${TABLE_OUT_DIR}/${asset}.bytes)
endforeach()
add_custom_command(
  OUTPUT ${TABLE_ASSETS}
  COMMAND zembrant-tablepacker --source ${TABLE_SOURCE_DIR} --out ${TABLE_OUT_DIR}
          --key-setting ${TABLE_KEY_SETTING} --catalogue ${PROJECT_SOURCE_DIR}/content/catalogue.json
  DEPENDS ${TABLE_SOURCES} ${TABLE_KEY_SETTING} ${PROJECT_SOURCE_DIR}/content/catalogue.json
          zembrant-tablepacker
  COMMENT "Checking and packing the static tables"
  VERBATIM)
add_custom_target(zembrant_tables DEPENDS ${TABLE_ASSETS})
add_dependencies(zembrant_content zembrant_tables)
