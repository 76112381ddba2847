/*
 * Fills a fixed set of prebuilt rows and milestone labels from the player's record book. Opening
 * refills them before the panel is shown, so it starts from the records as they stand then.
 */
#include "menus/RecordsView.h"

#include "game/NumberText.h"
#include "game/PlayerRecords.h"
#include "game/RecordsText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

void RecordsView::OnCreate() {
    openBtn->AddListener([this] { Open(); });
    closeBtn->AddListener([this] { Close(); });
    panel->SetActive(false);
    Refresh();
}

void RecordsView::Open() {
    Refresh();
    panel->SetActive(true);
}

void RecordsView::Close() { panel->SetActive(false); }

void RecordsView::Refresh() {
    const RecordBook& book = records->Book();
    // The rows set the count, not the runs: with 10 rows and 3 runs, indices 3 to 9 are hidden and
    // blanked, and runs beyond the rows are left out.
    for (std::size_t i = 0; i < runRows.size(); ++i) {
        const bool filled = i < book.runs.size();
        runRows[i]->SetActive(filled);
        runPoints[i]->SetText(filled ? std::to_string(book.runs[i].points) : "");
        runTimes[i]->SetText(filled ? NumberText::MinutesSeconds(book.runs[i].seconds) : "");
        runDates[i]->SetText(filled ? recordsText::DateText(book.runs[i].date) : "");
    }
    noRunsTxt->object().SetActive(book.runs.empty());
    // The marks set the count here: milestoneNames and the book's milestones must be at least as
    // long.
    for (std::size_t i = 0; i < milestoneMarks.size(); ++i) {
        const bool earned = book.milestones[i].earned;
        milestoneMarks[i]->SetText(earned ? recordsText::kEarnedMark : recordsText::kOpenMark);
        milestoneMarks[i]->color = earned ? earnedColor : openColor;
        milestoneNames[i]->color = earned ? earnedColor : openColor;
    }
}
