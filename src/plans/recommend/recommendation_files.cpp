#include "plans/recommend/recommendation_files.h"

#include <QtEndian>

#include "formula/checked.h"
#include "platform/error.h"
#include "platform/files.h"

namespace lumora::plans {
namespace {

constexpr int word_size = 4;
constexpr int scheme_words = 2;
constexpr int condition_words = 8;
constexpr qsizetype scheme_file_size = recommendation_scheme_count * scheme_words * word_size;

std::int32_t word_at(const QByteArray& bytes, int index) {
    return qFromLittleEndian<qint32>(bytes.constData() + index * word_size);
}

void append_words(QByteArray& bytes, std::initializer_list<std::int32_t> words) {
    for (const std::int32_t word : words) {
        char stored[word_size];
        qToLittleEndian<qint32>(word, stored);
        bytes.append(stored, word_size);
    }
}

QString single_file(const Core& core) {
    return QString("save/dztj%1.dz").arg(core.current_type_index);
}

QString multiple_file(const Core& core) {
    return QString("save/fstj%1.fs").arg(core.current_type_index);
}

RecommendationSchemeSet parse_recommendation_schemes(const QByteArray& bytes) {
    if (bytes.size() < scheme_file_size) throw Error("推荐方案配置文件不完整");
    RecommendationSchemeSet schemes;
    for (int first = 0; recommendation_scheme & scheme : schemes) {
        scheme = {checked_range(word_at(bytes, first), 0, max_lucky_number), word_at(bytes, first + 1)};
        first += scheme_words;
    }
    return schemes;
}

}  // namespace

RecommendationSchemeSet read_recommendation_schemes(const QString& path) {
    return parse_recommendation_schemes(read_bytes(path));
}

void write_recommendation_schemes(const QString& path, const RecommendationSchemeSet& schemes) {
    QByteArray bytes;
    for (const recommendation_scheme& scheme : schemes) append_words(bytes, {scheme.lucky_number, scheme.seed_row});
    write_bytes(path, bytes);
}

std::vector<recommendation_condition> read_recommendation_conditions(const QString& path) {
    constexpr int record_size = condition_words * word_size;
    const QByteArray bytes = read_bytes(path);
    if (bytes.size() % record_size != 0) throw Error("优化条件文件不完整");
    if (bytes.size() / record_size > max_recommendation_conditions) {
        throw Error(QString("文件中的条件多于%1个。").arg(max_recommendation_conditions));
    }
    std::vector<recommendation_condition> conditions;
    for (int first = 0; first * word_size < bytes.size(); first += condition_words) {
        const auto word = [&](int index) { return word_at(bytes, first + index); };
        // Only the low byte of the comparison means anything.
        conditions.push_back(
            {word(0), word(1), word(2), word(3), word(4), checked_range(word(5) & 0xff, 0, 1) == 1, word(6)});
    }
    return conditions;
}

void write_recommendation_conditions(const QString& path, std::span<const recommendation_condition> conditions) {
    QByteArray bytes;
    for (const auto& [first, last, count, main_hits, extra_hits, at_most, threshold] : conditions) {
        append_words(bytes, {first, last, count, main_hits, extra_hits, at_most, threshold, 0});
    }
    write_bytes(path, bytes);
}

void RecommendationSchemes::zntj_load_schemes(Core& core, std::int32_t seed_count, QRandomGenerator& random) {
    const auto load = [&](const QString& name, RecommendationSchemeSet& schemes) {
        const auto read = [&](const QByteArray& bytes) { schemes = parse_recommendation_schemes(bytes); };
        if (core.program_folder.load_bytes(name, scheme_file_size, QString("%1个方案").arg(recommendation_scheme_count),
                                           read))
            return;
        for (recommendation_scheme& scheme : schemes) scheme = {.seed_row = 1 + random.bounded(seed_count)};
        write_recommendation_schemes(core.path(name), schemes);
    };
    load(single_file(core), single);
    load(multiple_file(core), multiple);
}

void RecommendationSchemes::zntj_save_schemes(const Core& core) const {
    write_recommendation_schemes(core.path(single_file(core)), single);
    write_recommendation_schemes(core.path(multiple_file(core)), multiple);
}

}  // namespace lumora::plans
