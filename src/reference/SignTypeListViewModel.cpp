#include "reference/SignTypeListViewModel.h"

#include "platform/Localizer.h"

namespace {
struct CategoryRow {
    const char* key;
    const char* titleKey;
    const char* image;
};

// The title key of a category is not always its key: "regulation" is titled "signs_regulatory".
constexpr CategoryRow categoryTable[] = {
    {"regulation", QT_TRID_NOOP("signs_regulatory"), "r1_00_stop"},
    {"non_compliant_mutcd", QT_TRID_NOOP("non_compliant_mutcd"), "ic_non_compliant_mutcd_sign"},
    {"recreation", QT_TRID_NOOP("signs_recreation"), "ic_service_recreation_sign"},
    {"guide", QT_TRID_NOOP("signs_guide"), "ic_guide_sign"},
    {"toll_road", QT_TRID_NOOP("signs_toll_road"), "ic_toll_road_sign"},
    {"school", QT_TRID_NOOP("signs_school"), "ic_school_sign"},
    {"warning", QT_TRID_NOOP("signs_warning"), "is_warning_sign"},
    {"old_signs", QT_TRID_NOOP("signs_old"), "ic_old_sign"},
    {"shapes", QT_TRID_NOOP("signs_shapes"), "ic_shapes"},
};

const CategoryRow* find(const QString& key) {
    for (const CategoryRow& row : categoryTable)
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}
} // namespace

const QList<SignCategory>& SignTypeListViewModel::loadCategories() {
    loaded.clear();
    for (const CategoryRow& row : categoryTable)
        loaded.append({QLatin1String(row.key), L(row.titleKey), QLatin1String(row.image)});
    return loaded;
}

bool SignTypeListViewModel::isCategoryKey(const QString& key) {
    return find(key) != nullptr;
}

QString SignTypeListViewModel::titleOf(const QString& key) {
    const CategoryRow* row = find(key);
    return row ? L(row->titleKey) : QString();
}
