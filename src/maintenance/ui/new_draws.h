#pragma once

#include <functional>

#include "core/draw_table.h"

class QWidget;

namespace lumora::maintenance {

/// The way into the store for draws that the user brings, typed, picked or imported: `add` puts them into it. While
/// the store still holds invented sample draws, whose nine-digit numbers would sort after every real draw, asks first
/// whether to remove them. What `add` refuses leaves the store as it was, samples and all.
void add_new_draws(QWidget* parent, t_s_dm& store, const std::function<void(t_s_dm&)>& add);

}  // namespace lumora::maintenance
