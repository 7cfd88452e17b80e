# Runs lupdate over the sources into a copy of TS_FILE and fails when the copy's contexts and
# source texts differ from the committed file's: a text was added, changed or removed in the
# sources without `cmake --build <build> --target update_translations`.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TS_FILE} NAME)
set(copy ${WORK_DIR}/${name})
file(COPY_FILE ${TS_FILE} ${copy})
file(STRINGS ${SOURCES_LIST} sources)

execute_process(
  COMMAND ${LUPDATE} ${OPTIONS} -I ${SOURCE_ROOT} ${sources} -ts ${copy}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()

# The contexts and source texts in file order; translations and their state do not count.
function(read_sources file out)
  file(READ ${file} text)
  string(REGEX MATCHALL "<name>[^<]*</name>|<source>[^<]*</source>" entries "${text}")
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

read_sources(${TS_FILE} committed)
read_sources(${copy} current)
if(NOT committed STREQUAL current)
  list(LENGTH committed committed_count)
  list(LENGTH current current_count)
  set(added ${current})
  list(REMOVE_ITEM added ${committed})
  set(removed ${committed})
  list(REMOVE_ITEM removed ${current})
  list(JOIN added "\n  " added)
  list(JOIN removed "\n  " removed)
  message(FATAL_ERROR "${TS_FILE} is out of date (${committed_count} entries committed, "
    "${current_count} in the sources); run `cmake --build <build> --target update_translations`.\n"
    "In the sources only:\n  ${added}\nIn the .ts only:\n  ${removed}")
endif()
message(STATUS "${name}: every marked text of the sources is in it, and no other")
