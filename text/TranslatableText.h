// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a text of the program's own for Qt Linguist in code that has no Qt: the
// text stays the text (Portuguese, the source language), and lupdate finds it
// under the context named. The window and vadorim-sim translate it when they
// show it. The definition is Qt's own, token for token, so the two may meet.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
