# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's and QCustomPlot's headers are most of what a chart or window source
# compiles: every file that includes qcustomplot.h spends 15 to 20 s on them.
# Precompiled once per target, they are read in a fraction of a second.
function(vadorim_precompile_qt target)
  target_precompile_headers(${target} PRIVATE <qcustomplot.h>)
endfunction()
