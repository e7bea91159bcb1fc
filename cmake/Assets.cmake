# Bakes assets/ into share/sunny-hospital/ beside bin/: one command a source, so it is incremental and parallel.

set(BAKED ${CMAKE_BINARY_DIR}/share/sunny-hospital)
set(SUNNY_BAKED_BY "" CACHE PATH "Another build folder whose baked assets this one borrows")
if(SUNNY_BAKED_BY)
  file(CREATE_LINK ${SUNNY_BAKED_BY}/share ${CMAKE_BINARY_DIR}/share SYMBOLIC)
  add_custom_target(assets)
  return()
endif()

file(GLOB baker_sources CONFIGURE_DEPENDS tools/baker/*.cpp)
add_executable(baker ${baker_sources})
target_link_libraries(baker PRIVATE PkgConfig::RSVG pugixml::pugixml nlohmann_json::nlohmann_json fmt::fmt)

find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
find_file(TYPEFACE Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(TYPEFACE_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH REQUIRED)
configure_file(${TYPEFACE} ${BAKED}/type/Quicksand-Bold.ttf COPYONLY)
configure_file(${TYPEFACE_LICENCE} ${BAKED}/type/LICENCE COPYONLY)

set(ASSETS ${CMAKE_SOURCE_DIR}/assets)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${ASSETS} assets/art/*.svg)
file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${ASSETS} assets/sound/*.sounds assets/sound/*.abc)
# A sheet whose name starts with an underscore is only included by others.
list(FILTER sheets EXCLUDE REGEX "/_[^/]*$")

set(lists)
foreach(source IN LISTS sheets sounds)
  set(list ${CMAKE_BINARY_DIR}/baked/${source}.json)
  add_custom_command(
    OUTPUT ${list}
    COMMAND baker bake ${ASSETS} ${source} ${BAKED} ${list} ${SOUND_FONT}
    DEPENDS baker ${ASSETS}/${source}
    DEPFILE ${list}.d
    COMMENT "Baking ${source}"
    VERBATIM)
  list(APPEND lists ${list})
endforeach()

add_custom_command(
  OUTPUT ${BAKED}/catalog.json
  COMMAND baker catalog ${BAKED}/catalog.json ${lists}
  DEPENDS baker ${lists}
  COMMENT "Listing the baked assets"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${BAKED}/catalog.json)
