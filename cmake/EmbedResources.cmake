# Turns every file under resources/ into a byte array compiled into the binary, so the
# game finds its assets by name without a data directory beside the executable.
set(BUSGAME_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedResourcesScript.cmake)

function(busgame_embed_resources target dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_resources.cpp)
  set(deps)
  foreach(f ${files})
    list(APPEND deps ${dir}/${f})
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DOUT=${out} -P ${BUSGAME_EMBED_SCRIPT}
    DEPENDS ${deps} ${BUSGAME_EMBED_SCRIPT}
    COMMENT "Embedding resources")
  add_library(${target} STATIC ${out})
  target_link_libraries(${target} PUBLIC engine_data)
endfunction()
