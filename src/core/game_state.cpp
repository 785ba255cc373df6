/*
 * Finds graded tables by a linear search on board size and grade, adding one on demand, and holds
 * the process's single state.
 */
#include "core/game_state.h"

#include <algorithm>
#include <utility>

namespace tessolo {

bool isGradeKey(QByteArrayView key)
{
    // The empty key needs its own test, since all_of accepts an empty range.
    return !key.isEmpty() && key.size() <= 16
           && std::all_of(key.begin(), key.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
}

const GradedTable* GradedTimes::find(int boardsize, QByteArrayView grade) const
{
    for (const GradedTable& table : tables)
        if (table.boardsize == boardsize && table.grade == grade)
            return &table;
    return nullptr;
}

GradedTable* GradedTimes::find(int boardsize, QByteArrayView grade)
{
    // Without as_const this overload would call itself forever.
    return const_cast<GradedTable*>(std::as_const(*this).find(boardsize, grade));
}

GradedTable& GradedTimes::tableOf(int boardsize, QByteArrayView grade)
{
    if (GradedTable* table = find(boardsize, grade))
        return *table;
    // Growing the vector may move its tables, so pointers and references obtained earlier must not
    // be used afterwards.
    tables.push_back({boardsize, grade.toByteArray(), {}});
    return tables.back();
}

GameState& gameState()
{
    static GameState state;
    return state;
}

}  // namespace tessolo
