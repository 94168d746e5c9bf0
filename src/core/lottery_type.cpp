#include "core/lottery_type.h"

#include "core/draw_table.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"

namespace lumora {
namespace {

/// Where the fields of a type lie in its record.
namespace lottery_type_record {
constexpr int text_room = 50;
constexpr int name = 1;
constexpr int numbers = 52;
constexpr int main_label = 60;
constexpr int extra_label = 111;
constexpr int size = 162;
}  // namespace lottery_type_record
static_assert(lottery_type_record::size * lottery_type_count == lottery_types_file_size);

tcpstyle read_type(QByteArrayView record) {
    using namespace lottery_type_record;
    const auto text = [&](int at) { return read_short_string(record.sliced(at, 1 + text_room)); };
    const auto number = [&](int index) { return int(uchar(record[numbers + index])); };
    return {.name = text(name),
            .main_count = number(0),
            .main_min = number(1),
            .main_max = number(2),
            .extra_count = number(3),
            .extra_min = number(4),
            .extra_max = number(5),
            .has_extra = number(6) == 1,
            .is_lotto = number(7) == 1,
            .main_label = text(main_label),
            .extra_label = text(extra_label)};
}

}  // namespace

LotteryTypes default_lottery_types() {
    LotteryTypes types;
    for (int i = 0; i < lottery_type_count; ++i) types[i].name = "自定义彩种" + QString::number(i);
    return types;
}

bool is_sound(const tcpstyle& type) {
    return type.main_count >= 1 && type.main_count + type.extra_count <= max_draw_numbers &&
           type.main_min <= type.main_max && (type.extra_count == 0 || type.extra_min <= type.extra_max);
}

void setnumberlabels(tcpstyle& type) {
    const auto set = [&](const char* main, const char* extra) {
        type.main_label = main;
        type.extra_label = extra;
    };
    if (type.name == "双色球") {
        set("红号", "蓝号");
    } else if (type.name == "超级大乐透") {
        set("主号", "副号");
    } else if (type.name == "香港六合彩") {
        set("主号", "特码");
    } else {
        set("位", "特别号");
    }
}

LotteryTypes read_lottery_types(QByteArrayView bytes) {
    using lottery_type_record::size;
    if (bytes.size() < lottery_types_file_size) throw Error("文件不完整");
    LotteryTypes types;
    for (int i = 0; i < lottery_type_count; ++i) {
        types[i] = read_type(bytes.sliced(i * size, size));
        if (!is_sound(types[i])) throw Error(QString("第%1个彩种的号码个数或范围有误").arg(i + 1));
    }
    return types;
}

void write_lottery_types(const QString& path, const LotteryTypes& types, int startup_type_index) {
    using lottery_type_record::text_room;
    QByteArray bytes;
    try {
        for (const tcpstyle& type : types) {
            bytes += char(startup_type_index) + short_string(type.name, text_room);
            for (const int number : {type.main_count, type.main_min, type.main_max, type.extra_count, type.extra_min,
                                     type.extra_max, int(type.has_extra), int(type.is_lotto)}) {
                bytes += char(number);
            }
            bytes += short_string(type.main_label, text_room) + short_string(type.extra_label, text_room);
        }
    } catch (const Error& error) {  // a character that the file cannot hold
        throw Error(QString("无法保存文件 %1：%2").arg(path, error.message()));
    }
    write_bytes(path, bytes);
}

}  // namespace lumora
