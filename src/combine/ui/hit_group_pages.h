#pragma once

class QWidget;

namespace lumora {

struct Combine;

/// The page 出号设置, which edits the number groups.
QWidget* number_group_page(Combine& combine);
/// The page 尾号设置, which edits the tail groups.
QWidget* tail_group_page(Combine& combine);

}  // namespace lumora
