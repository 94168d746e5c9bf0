#include "indicators/collection.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"

namespace lumora {
namespace {

constexpr QLatin1String group_mark("<<<");

std::optional<FoundIndicator> find_indicator(const tzbcollect& collection, QString IndicatorEntry::*field,
                                             const QString& text) {
    for (const auto* groups : {&collection.system_groups, &collection.user_groups}) {
        for (const IndicatorGroup& group : *groups) {
            const auto found = std::ranges::find(group.items, text, field);
            if (found != group.items.end()) return FoundIndicator{*found, group.caption};
        }
    }
    return std::nullopt;
}

/// An indicator's caption as a collection file can hold it: one with the group mark would read back as a group.
QString held_caption(QString caption) {
    while (caption.contains(group_mark)) caption.replace(group_mark, QLatin1String("<<"));
    return caption;
}

}  // namespace

QString trim_line(const QString& text) {
    QStringView rest(text);
    while (!rest.isEmpty() && rest.front() <= u' ') rest = rest.sliced(1);
    while (!rest.isEmpty() && rest.back() <= u' ') rest.chop(1);
    return rest.toString();
}

IndicatorEntry IndicatorEntry::parse(const QString& line) {
    const QString text = trim_line(line);
    const auto blank = text.indexOf(' ');
    if (blank < 0) return {text, held_caption(text)};
    return {.code = trim_line(text.mid(blank)), .caption = held_caption(text.left(blank))};
}

std::vector<IndicatorEntry> parse_indicator_lines(const QStringList& lines) {
    std::vector<IndicatorEntry> indicators;
    for (const QString& line : lines) {
        if (!trim_line(line).isEmpty()) indicators.push_back(IndicatorEntry::parse(line));
    }
    return indicators;
}

QString typed_formula(const QString& text) {
    return text.toLower().remove(' ');
}

IndicatorEntry entered_indicator(const QString& code, const QString& caption) {
    return {trim_line(code), held_caption(trim_line(trim_line(caption).isEmpty() ? code : caption).remove(' '))};
}

void IndicatorGroup::require_room() const {
    if (std::ssize(items) >= max_group_indicators) {
        throw Error(QString("每个分组最多只能有%1个指标。").arg(max_group_indicators));
    }
}

void IndicatorGroup::add(IndicatorEntry indicator) {
    require_room();
    items.push_back(std::move(indicator));
}

QStringList IndicatorGroup::lines() const {
    QStringList result;
    for (const IndicatorEntry& indicator : items) result << indicator.line();
    return result;
}

std::vector<IndicatorGroup> tzbcollect::groups(IndicatorArea area) const {
    std::vector<IndicatorGroup> result = system_groups;
    if (!result.empty() && area == IndicatorArea::main) result.pop_back();
    if (!result.empty() && area == IndicatorArea::special) result.erase(result.begin(), result.end() - 1);
    for (IndicatorGroup group : user_groups) {
        std::erase_if(group.items, [area](const IndicatorEntry& indicator) {
            return area == (indicator.is_special() ? IndicatorArea::main : IndicatorArea::special);
        });
        result.push_back(std::move(group));
    }
    return result;
}

std::optional<FoundIndicator> tzbcollect::indicator_caption_by_code(const QString& code) const {
    return find_indicator(*this, &IndicatorEntry::code, code);
}

std::optional<FoundIndicator> tzbcollect::indicator_code_by_caption(const QString& caption) const {
    return find_indicator(*this, &IndicatorEntry::caption, caption);
}

void tzbcollect::regroup(const QStringList& captions) {
    std::vector<IndicatorGroup> result;
    for (const QString& line : captions) {
        if (const QString caption = trim_line(line); !caption.isEmpty()) result.push_back({caption, {}});
    }
    std::vector<bool> kept(user_groups.size());
    std::vector<bool> matched(result.size());
    for (std::size_t line = 0; line < result.size(); ++line) {
        for (std::size_t old = 0; old < user_groups.size() && !matched[line]; ++old) {
            if (kept[old] || trim_line(user_groups[old].caption) != result[line].caption) continue;
            result[line].items = user_groups[old].items;
            kept[old] = matched[line] = true;
        }
    }
    for (std::size_t line = 0; line < std::min(result.size(), user_groups.size()); ++line) {
        if (!matched[line] && !kept[line]) result[line].items = user_groups[line].items;
    }
    user_groups = std::move(result);
}

QStringList group_captions(const std::vector<IndicatorGroup>& groups) {
    QStringList captions;
    for (const IndicatorGroup& group : groups) captions << group.caption;
    return captions;
}

std::vector<IndicatorGroup> read_zbc_file(const QString& path, DamagedItems& damaged) {
    std::vector<IndicatorGroup> groups;
    const TextLines text = read_text_lines(path);
    const QStringList& lines = text.lines;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (!text.is_text(at)) {
            damaged.add(QString("第%1行").arg(at + 1), text.not_text_reason());
            continue;
        }
        const QString line = trim_line(lines[at]);
        if (const auto mark = line.indexOf(group_mark); mark >= 0) {
            groups.push_back({line.mid(mark + group_mark.size()), {}});
            continue;
        }
        if (line.isEmpty()) continue;
        const QString item = QString("第%1行").arg(at + 1);
        if (groups.empty()) {
            damaged.add(item, "不在任何分组之下");
        } else if (std::ssize(groups.back().items) >= max_group_indicators) {
            damaged.add(item, QString("分组“%1”已有%2个指标").arg(groups.back().caption).arg(max_group_indicators));
        } else {
            groups.back().items.push_back(IndicatorEntry::parse(line));
        }
    }
    return groups;
}

std::vector<IndicatorEntry> read_exported_indicators(const QString& path) {
    std::vector<IndicatorEntry> indicators;
    for (const QString& raw_line : read_lines(path)) {
        const QString line = trim_line(raw_line);
        if (line.isEmpty()) continue;
        indicators.push_back(line.contains(' ') ? IndicatorEntry::parse(line) : IndicatorEntry{.code = line});
    }
    return indicators;
}

void write_zbc_file(const QString& path, const std::vector<IndicatorGroup>& groups) {
    QStringList lines;
    for (const IndicatorGroup& group : groups) lines << group_mark + group.caption << group.lines();
    write_lines(path, lines);
}

}  // namespace lumora
