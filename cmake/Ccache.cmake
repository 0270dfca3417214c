# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles through ccache when it is installed, with the settings that let every
# clone of the repository on the machine share one cache (ccache's own, in its
# default place). The settings travel with each compile command, so any build
# directory configured from here gets them, whoever runs the build and however.
# A launcher given on the command line is kept as it is, except a bare ccache,
# which gets these settings. -DVADORIM_CCACHE=OFF leaves the launcher alone.
option(VADORIM_CCACHE "Compile through ccache when it is installed" ON)
find_program(VADORIM_CCACHE_PROGRAM ccache)
mark_as_advanced(VADORIM_CCACHE_PROGRAM)

get_filename_component(vadorim_repository_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(vadorim_launcher_name "")
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(GET CMAKE_CXX_COMPILER_LAUNCHER 0 vadorim_launcher_name)
  get_filename_component(vadorim_launcher_name "${vadorim_launcher_name}" NAME)
endif()

if(NOT VADORIM_CCACHE OR (vadorim_launcher_name AND NOT vadorim_launcher_name STREQUAL "ccache"))
  return()
endif()
if(NOT VADORIM_CCACHE_PROGRAM)
  # Without ccache the compiler runs directly, even when ccache was asked for.
  set(CMAKE_CXX_COMPILER_LAUNCHER "")
  return()
endif()

set(CMAKE_CXX_COMPILER_LAUNCHER
  env
  # Paths below the repository's top are hashed relative to it, so another
  # clone, anywhere, finds the same objects (the web build's project lives in
  # web/ but compiles the folders beside it).
  "CCACHE_BASEDIR=${vadorim_repository_root}"
  # The precompiled Qt header is cached too, which takes the pch sloppiness;
  # headers written moments before they are compiled (a fresh clone, moc's
  # output) are trusted all the same, and no source uses __DATE__ or __TIME__.
  "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
  # The build and source directories Qt's test library defines for QTEST_MAIN,
  # which no test uses, are left out of the hash so another clone's objects match.
  "CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"
  # A build with line tables (the sanitized one) would otherwise hash its
  # directory, and no other clone could reuse its objects.
  "CCACHE_NOHASHDIR=true"
  # The compiler's own list of headers (-MD) replaces a second run of the
  # preprocessor per file.
  "CCACHE_DEPEND=true"
  # Every source that uses the precompiled header makes ccache hash it, over
  # 300 MB; the inode cache keeps that hash while the file is unchanged, so a
  # build hashes it once instead of once per source.
  "CCACHE_INODECACHE=true"
  "${VADORIM_CCACHE_PROGRAM}")
