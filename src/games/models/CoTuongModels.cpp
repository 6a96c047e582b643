/*
 * Reads the two handicap events and the match result of Co Tuong, where the summary comes before
 * the rows; its other events are the shared chess models under new names.
 */
#include "games/models/CoTuongModels.h"

namespace Z708::Core {

void CoTuongChapCoModel::read(const JsonReader& in)
{
    in.read("ERROR_CODE", ErrorCode_);
    in.read("pn", PlayerNo_);
    in.read("acs1", arrChessOne);
    in.read("acs2", arrChessTwo);
    readPosition(in);
}

void CoTuongStatusChapCoModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("beginCoChap", IsBegin_);
    in.read("endCoChap", IsEnd_);
}

void CoTuongEndMatchModel::read(const JsonReader& in)
{
    readSummary(in);
    readRows(in);
}

} // namespace Z708::Core
