# Fails the build when a layer includes or imports what it must not know. Run with -P, and with
# -DSRC=folder to check another tree than the game's own.
#
#   app · standin          the program and the local servers
#   hub                    what gathers the features: of each it sees only the header that the
#                          feature publishes, and the feature's screens (its Ui module)
#   features               each feature sees the core, and of another feature only the header
#                          that it publishes, named after its folder: rewards/shop/shop.h; and
#                          no two features include each other, so that one of them asks and the
#                          other answers
#   core                   what every feature uses
#   platform · engine
if(NOT SRC)
  set(SRC ${CMAKE_CURRENT_LIST_DIR}/../src)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Korvel.cmake)

list(JOIN KORVEL_FEATURES | any_feature)
set(modules)
foreach(folder IN LISTS KORVEL_FEATURES)
  korvel_feature_target(${folder} name)
  string(SUBSTRING ${name} 0 1 first)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${first} first)
  list(APPEND modules ${first}${rest})
endforeach()
list(JOIN modules | any_feature_module)

# forbid(folder includes imports [except]): no file below `folder` may include a path that matches
# `includes` or import a Korvel module that matches `imports`, unless the path is `except`.
function(forbid folder includes imports)
  file(GLOB_RECURSE files ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp ${SRC}/${folder}/*.qml)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX
         "^(#include \"(\\.\\.|(${includes}))/|import Korvel\\.(${imports})( |\\.|$))")
    foreach(line IN LISTS lines)
      if(ARGN AND line MATCHES "^#include \"(${ARGN})\"")
        continue()
      endif()
      message(SEND_ERROR "${file}: ${folder}/ must not depend on: ${line}")
    endforeach()
  endforeach()
endfunction()

forbid(engine "platform|core|hub|${any_feature}|app|standin" "Core|Hub|App|${any_feature_module}")
forbid(platform "core|hub|${any_feature}|app|standin" "Core|Hub|App|${any_feature_module}")
forbid(core "platform/desktop|hub|${any_feature}|app|standin" "Hub|App|${any_feature_module}")
set(all_published)
foreach(folder IN LISTS KORVEL_FEATURES)
  korvel_feature_target(${folder} name)
  list(APPEND all_published "${folder}/${name}\\.h")
endforeach()
list(JOIN all_published | any_published)
foreach(folder IN LISTS KORVEL_FEATURES)
  korvel_feature_target(${folder} name)
  set(others ${KORVEL_FEATURES})
  list(REMOVE_ITEM others ${folder})
  list(JOIN others | any_other)
  string(SUBSTRING ${name} 0 1 first)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(other_modules ${modules})
  list(REMOVE_ITEM other_modules ${first}${rest})
  list(JOIN other_modules | any_other_module)
  forbid(${folder} "platform/desktop|hub|app|standin|${any_other}" "Hub|App|${any_other_module}"
         "${any_published}")
endforeach()
# The hub may import a feature's screens, but not its C++ types.
forbid(hub "platform/desktop|app|standin|${any_feature}" "App|(${any_feature_module})( as|$)"
       "${any_published}")

# Two features that include each other: the first include found each way.
foreach(folder IN LISTS KORVEL_FEATURES)
  file(GLOB_RECURSE files ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include \"(${any_feature})/")
    foreach(line IN LISTS lines)
      foreach(other IN LISTS KORVEL_FEATURES)
        if(NOT other STREQUAL folder
           AND NOT DEFINED "includes.${folder}.${other}"
           AND line MATCHES "^#include \"${other}/")
          set("includes.${folder}.${other}" "${file}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
foreach(folder IN LISTS KORVEL_FEATURES)
  foreach(other IN LISTS KORVEL_FEATURES)
    if(folder STRLESS other
       AND DEFINED "includes.${folder}.${other}"
       AND DEFINED "includes.${other}.${folder}")
      message(SEND_ERROR "${folder}/ and ${other}/ must not include each other: "
                         "${includes.${folder}.${other}} and ${includes.${other}.${folder}}")
    endif()
  endforeach()
endforeach()

forbid(standin "engine|platform|core|hub|${any_feature}|app" "Engine|Core|Hub|App|${any_feature_module}")
