# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's and QCustomPlot's headers are most of what a chart or window source
# compiles: every file that includes qcustomplot.h spends 15 to 20 s on them.
# Precompiled once, they are read in a fraction of a second.
#
#   vadorim_precompile_qt(<target> [LIKE <other>])
#
# With LIKE, <target> uses <other>'s precompiled header instead of making its
# own; both must be compiled with the same options (Qt makes every target that
# links it position independent, libraries and programs alike), or the
# compiler warns that it cannot use it (-Winvalid-pch) and reads the headers.
function(vadorim_precompile_qt target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIKE" "")
  if(arg_LIKE)
    target_precompile_headers(${target} REUSE_FROM ${arg_LIKE})
  else()
    target_precompile_headers(${target} PRIVATE <qcustomplot.h>)
  endif()
endfunction()
