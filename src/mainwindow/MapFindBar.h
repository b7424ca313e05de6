#pragma once

#include "map/MapFind.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

namespace hq {

// The map's Find box (Ctrl+F): a region by province, settlement or coordinates, or a unit
// by number or name (the main window's UnitFinder). Enter selects and centres the first
// hit; Enter again with the same text goes on to the next one. A screen reader hears the
// result: "2 of 3: plain (12,41) in Elathmar", or "not found".
class TMapFindBar : public QWidget {
    Q_OBJECT

public:
    explicit TMapFindBar(QWidget* parent = nullptr);

    QLineEdit* FindEdit = nullptr;
    QLabel* HitLabel = nullptr;

    // What to search and how to show a hit; set by the main window.
    std::function<std::vector<TFindHit>(const QString&)> Search;
    std::function<void(const TFindHit&)> Show;

    // Puts the cursor into the box with its text selected.
    void Start();
    // Runs the search for the box's text as Enter does; false when nothing was found.
    bool FindNext();

private:
    QString lastText_;
    std::vector<TFindHit> hits_;
    size_t next_ = 0;
};

} // namespace hq
