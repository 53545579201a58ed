# SPDX-License-Identifier: GPL-3.0-or-later
# The layers and their arrows: each layer's code calls, includes and links only the layers
# its arrows reach, directly or through the layers below. The layers' libraries are linked
# from this table (lottery_layer), and the test layer_includes checks every #include of
# their code against it (check_layer_includes.cmake).

# lottery_arrows(LAYER [LOWER...]): LAYER stands directly on the LOWER layers.
macro(lottery_arrows layer)
  list(APPEND LOTTERY_LAYERS ${layer})
  set(LOTTERY_ARROWS_${layer} ${ARGN})
endmacro()

lottery_arrows(pictures)
lottery_arrows(runtime pictures)
lottery_arrows(notepad runtime)
lottery_arrows(translations)
lottery_arrows(core runtime)
lottery_arrows(ticket core)
lottery_arrows(export core notepad)
lottery_arrows(recovery core notepad runtime)
lottery_arrows(mainwin core ticket export pictures recovery)
lottery_arrows(app mainwin translations)
