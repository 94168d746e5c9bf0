#pragma once

#include <QString>
#include <vector>

// What a vertical chart consists of. Fields are named after their keys in the chart files.
namespace lumora {

/// One sub-chart: a group of columns.
struct titem_data_info {
    QString str_caption;
    QString str_zb;  ///< the formula
    QString str_note;
    bool bln_vari_bgcolor = false;  ///< the groups' backgrounds vary
    bool bln_drawlinkline = false;
    bool bln_showylz = false;  ///< show the omissions
    bool bln_showcyli = false;
    int tzstyle = 0;  ///< the feature that the columns stand for
    int gridtype = 0;
    int column_count = 0;  ///< these two are set when the chart is laid out
    int first_column = 0;
    int b_szws = 0;     ///< digits of a value
    int i_qz_from = 0;  ///< the range of the values
    int i_qz_to = 0;
    QString str_a;
    QString str_b;
    QString str_c;
};

/// The column definitions of the chart that a grid shows.
struct tdata_info {
    struct Group {
        int first = 0;  ///< grid columns, both included
        int last = 0;
    };

    std::vector<titem_data_info> items;
    std::vector<Group> groups;
};

/// One vertical chart of the user's.
struct tgrid_item {
    std::vector<titem_data_info> items;
    bool bln_tjq = false;  ///< with the statistics rows
    QString str_grid_mm;   ///< its name
    int class_index = 0;
};

/// All vertical charts.
struct tgridsetting {
    std::vector<tgrid_item> charts;
};

/// The classes that vertical charts are filed under.
struct tgrid_class {
    std::vector<QString> str_grid_class_mm;  ///< their names
};

}  // namespace lumora
