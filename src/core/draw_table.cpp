#include "core/draw_table.h"

#include <QFile>
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"

namespace lumora {
namespace {

static_assert(sizeof(draw_record) == 248 && std::is_trivially_copyable_v<draw_record>);
static_assert(std::endian::native == std::endian::little, "records are written as they lie in memory");

constexpr int text_room = 40;
constexpr draw_record blank_record;

int checked_field(int field) {
    if (field < 0 || field >= draw_field_count) throw_range_error();
    return field;
}

}  // namespace

draw_record draw_record::of(std::int32_t id, std::span<const std::int32_t> numbers) {
    if (numbers.size() >= draw_field_count) throw_range_error();
    draw_record record;
    record.fields[0] = id;
    std::ranges::copy(numbers, record.fields.begin() + 1);
    return record;
}

QString draw_record::text() const {
    return decode_936(QByteArrayView(text_bytes.data() + 1, std::min<int>(uchar(text_bytes[0]), text_room)));
}

void draw_record::set_text(const QString& text) {
    std::ranges::copy(short_string(text, text_room), text_bytes.begin());
}

QString draw_caption(std::int32_t id) {
    return id == PREDICTION_DRAW_ID ? QString("预测区") : QString::number(id);
}

QStringList draw_number_texts(std::span<const draw_record> draws) {
    QStringList texts;
    texts.reserve(qsizetype(draws.size()));
    for (const draw_record& draw : draws) texts << QString::number(draw.id());
    return texts;
}

const draw_record& t_s_dm::at(int number) const {
    if (number < 1 || number > recordcount()) throw_range_error();
    return records_[number - 1];
}

draw_record& t_s_dm::at(int number) {
    return const_cast<draw_record&>(std::as_const(*this).at(number));
}

std::optional<int> t_s_dm::find(std::int32_t id) const {
    return search(0, id);
}

std::optional<int> t_s_dm::search(int field, std::int32_t value) const {
    for (int low = 1, high = recordcount(); low <= high;) {
        const int middle = std::midpoint(low, high);
        const std::int32_t found = records_[middle - 1].fields[field];
        if (found == value) return middle;
        if (value < found) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return std::nullopt;
}

void t_s_dm::assign(std::vector<draw_record> records) {
    records_ = std::move(records);
    cursor_ = recordcount();
    bof_ = eof_ = isempty();
}

void t_s_dm::append(const draw_record& record) {
    records_.push_back(record);
    setrecno(recordcount());
    mode_ = Mode::edit;
}

void t_s_dm::put(const draw_record& record) {
    auto place = std::ranges::lower_bound(records_, record.id(), {}, &draw_record::id);
    if (place != records_.end() && place->id() == record.id()) {
        *place = record;
    } else {
        place = records_.insert(place, record);
    }
    setrecno(int(place - records_.begin()) + 1);
}

void t_s_dm::remove(int number) {
    if (number < 1 || number > recordcount()) throw_range_error();
    records_.erase(records_.begin() + number - 1);
    cursor_ = std::min(cursor_, recordcount());
    if (isempty()) bof_ = eof_ = true;
}

bool t_s_dm::remove_draw(std::int32_t id) {
    const auto number = find(id);
    if (number) remove(*number);
    return number.has_value();
}

void t_s_dm::setrecordcount(int count) {
    records_.resize(std::clamp(count, 0, recordcount()));
    cursor_ = std::min(cursor_, recordcount());
}

void t_s_dm::clear() {
    bof_ = eof_ = isempty();
    records_.clear();
    cursor_ = 0;
    mode_ = Mode::browse;
}

void t_s_dm::sort() {
    if (!std::ranges::is_sorted(records_, {}, &draw_record::id))
        std::ranges::stable_sort(records_, {}, &draw_record::id);
}

void t_s_dm::copyto(t_s_dm& target) const {
    target.assign(records_);
    target.seteditmode();
}

bool t_s_dm::open() {
    if (file_name_.isEmpty()) return false;
    if (!QFile::exists(file_name_)) write_bytes(file_name_, {});
    const QByteArray bytes = read_bytes(file_name_);
    std::vector<draw_record> records(bytes.size() / sizeof(draw_record));
    if (!records.empty()) std::memcpy(records.data(), bytes.constData(), records.size() * sizeof(draw_record));
    assign(std::move(records));
    return true;
}

void t_s_dm::save() {
    sort();
    if (!file_name_.isEmpty()) {
        write_bytes(file_name_, QByteArrayView(reinterpret_cast<const char*>(records_.data()),
                                               qsizetype(records_.size() * sizeof(draw_record))));
    }
    mode_ = Mode::browse;
}

void t_s_dm::setrecno(int number) {
    if (number < 1 || number > recordcount()) return;
    cursor_ = number;
    bof_ = eof_ = false;
}

// An empty table is always at its end, so a walk over it takes no step.
void t_s_dm::first() {
    setrecno(1);
    eof_ = isempty();
}

void t_s_dm::last() {
    setrecno(recordcount());
    bof_ = isempty();
}

void t_s_dm::next() {
    moveby(1);
    bof_ = false;
}

void t_s_dm::prior() {
    moveby(-1);
    eof_ = false;
}

int t_s_dm::moveby(int distance) {
    const std::int64_t target = std::int64_t(cursor_) + distance;
    const int start = cursor_;
    if (!isempty()) cursor_ = int(std::clamp<std::int64_t>(target, 1, recordcount()));
    eof_ = target > recordcount();
    bof_ = target < 1;
    return cursor_ - start;
}

const draw_record& t_s_dm::current() const {
    return cursor_ == 0 ? blank_record : records_[cursor_ - 1];
}

std::int32_t t_s_dm::getfield(int field) const {
    return current().fields[checked_field(field)];
}

void t_s_dm::setfield(int field, std::int32_t value) {
    switch (mode_) {
        case Mode::edit: at(cursor_).fields[checked_field(field)] = value; break;
        case Mode::search:
            key_field_ = field;
            key_value_ = value;
            break;
        case Mode::browse: throw Error("现在不是修改状态，不能修改字段值");
    }
}

bool t_s_dm::gotokey() {
    if (mode_ != Mode::search) return false;
    const auto number = search(checked_field(key_field_), key_value_);
    if (number) setrecno(*number);
    return number.has_value();
}

TemporaryRow::TemporaryRow(t_s_dm& table, const draw_record& row) : table_(table), cursor_(table.recno()) {
    if (!table.isempty() && !table.records().back().is_real()) {
        displaced_ = table.records().back();
        table.remove(table.recordcount());
    }
    kept_count_ = table.recordcount();
    table.append(row);
}

TemporaryRow::~TemporaryRow() {
    table_.setrecordcount(kept_count_);
    if (displaced_) table_.append(*displaced_);
    table_.setrecno(cursor_);
}

}  // namespace lumora
