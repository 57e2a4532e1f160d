#pragma once
// The field lists, defaults and catalogue rows of every effect kind. They live apart from
// the kinds' records, which every user of a layer includes, so that only the readers,
// writers, checks and the catalogue pay for them.

#include "model/effects/bend_and_twist_tables.hpp"
#include "model/effects/blur_and_sharpen_tables.hpp"
#include "model/effects/colour_tables.hpp"
#include "model/effects/cut_out_tables.hpp"
#include "model/effects/frame_tables.hpp"
#include "model/effects/light_and_shadow_tables.hpp"
#include "model/effects/paint_and_generate_tables.hpp"
#include "model/effects/reveal_and_hide_tables.hpp"
#include "model/effects/style_tables.hpp"
#include "model/effects/time_tables.hpp"
