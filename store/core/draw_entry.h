#pragma once
// The texts of the draw-record dialog's boxes, their checks and the record
// they make. Only a well-formed draw reaches the database from the dialog.

#include "store/core/draw.h"

#include <QString>

#include <optional>

struct DrawEntry
{
    QString issue = {};   // txtItem
    QString number = {};  // meNo
    QString machine = {}; // txtJiNo
    QString ballSet = {}; // txtQiuNo
    QString trial = {};   // meTryNo
};

enum class DrawField
{
    Issue,
    Number,
    Machine,
    BallSet,
    Trial
};

struct EntryProblem
{
    QString message; // the notice's text
    DrawField focus; // the box that gets the focus
    friend bool operator==(const EntryProblem&, const EntryProblem&) = default;
};

// The first problem of the entry, in the order the dialog reports them, or
// nothing when the entry can be stored for a play of `noNum` digits.
std::optional<EntryProblem> checkDrawEntry(const DrawEntry& entry, int noNum);

// The record to store from a checked entry. An empty box leaves its column
// as it is in `previous` (null in a new record), so a modify never clears
// a machine, ball-set or trial number.
Draw drawFromEntry(const DrawEntry& entry, const Draw* previous = nullptr);

// The issue proposed for the next added record: the last one + 1, nothing
// when there is no record or the next issue would not fit seven digits.
std::optional<int> nextIssue(const Draws& draws);
