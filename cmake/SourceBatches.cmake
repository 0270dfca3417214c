# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles a target's sources a few at a time: alone, each test source spends
# most of its time on what they all share (GoogleTest's templates, and for
# the window tests the precompiled Qt header and QTest's), so batches of a few
# take a fraction of the time and still keep both cores busy.
#
#   vadorim_source_batches(<target> BATCH <source>... [BATCH <source>...]...)
#
# A batch is one translation unit, so two sources whose file-local helpers
# share a name go into different batches (the compiler says which). Each
# batch is a file of #include lines written into the build directory with
# names relative to the current source directory, which is put on the
# target's include path: ccache then finds the same batch in every clone.
# CMake's own unity build writes absolute paths, which miss in each new clone.
# The sources stay listed in the target, for IDEs, but are not compiled alone.
function(vadorim_source_batches target)
  set(sources)
  set(batches)
  set(batch)
  foreach(argument ${ARGN} BATCH)
    if(argument STREQUAL "BATCH")
      if(batch)
        list(LENGTH batches number)
        list(TRANSFORM batch REPLACE "(.+)" "#include \"\\1\"\n")
        string(JOIN "" content ${batch})
        set(batch_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_batch${number}.cpp)
        file(CONFIGURE OUTPUT ${batch_file} CONTENT "${content}")
        list(APPEND batches ${batch_file})
      endif()
      set(batch)
    else()
      list(APPEND batch ${argument})
      list(APPEND sources ${argument})
    endif()
  endforeach()
  set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batches} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
