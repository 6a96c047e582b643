/*
 * Fills the notice models from the JSON text of extension events. Each parse goes through
 * parseOrLog and then copies key by key, with no early return: broken text gives a document
 * without members, so the reads find nothing and the fields keep their values. A model that is
 * parsed again therefore keeps old values for keys the new text lacks.
 */
#include "core/notices/NoticeModels.h"

#include "base/Log.h"
#include "core/util/CoreUtils.h"

namespace Z708::Core {
namespace {

/// A text that is not JSON is logged, and reads as an object without members.
JsonDocument parseOrLog(std::string_view json, fmt::format_string<const std::string_view&> errorLine)
{
    JsonDocument document(json);
    if (!document.ok())
        logs::debug(errorLine, json);
    return document;
}

/// Anything but the literal true clears the flag.
void readFlag(const JsonReader& in, std::string_view key, bool& flag)
{
    // The has test separates an absent key, which leaves the flag alone, from a present false,
    // which clears it.
    if (in.has(key))
        flag = in[key].asBool();
}

} // namespace

void InvitePlayModel::parse(std::string_view json)
{
    logs::debug("parse InvitePlayModel json {}!", json);
    const JsonDocument in = parseOrLog(json, "parse json {}!");
    in.read("uid", UID_);
    in.read("targetuid", TargetID_);
    in.read("to", TimeOut_);
    in.read("ln", LVN_);
    in.read("nn", Username_);
    in.read("rules", Rules_);
    in.read("pos", Pos_);
    // The amount is read as a double, then turned into the whole number that BetCoin_ holds; a
    // failed read leaves BetCoin_ alone.
    if (double bet = 0; in.read("bc", bet))
        BetCoin_ = text::toInt64(bet);
    readFlag(in, "isolo", IsSolo_);
    readFlag(in, "isGopGa", IsGopGa_);
}

std::vector<int> InvitePlayModel::getRulesID() const
{
    // Worked out from Rules_ on each call, so it follows a later change of that text.
    return CoreUtils::nonZeroNumbers(Rules_);
}

void ChatModel::parse(std::string_view json)
{
    const JsonDocument in = parseOrLog(json, "parse ChatModel json {}!");
    // The keys are crossed on purpose: the server names the sender in "uisr" and the addressee in "uid".
    if (in.has("uid"))
        UID_ = in["uisr"].asInt();
    if (in.has("targetuid"))
        TargetID_ = in["uid"].asInt();
    in.read("ns", Username_);
    in.read("cc", Mess_);
}

void ConFirmInviteModel::parse(std::string_view json)
{
    const JsonDocument in = parseOrLog(json, "parse ConFirmInviteModel json {}!");
    readFlag(in, "cft", IsConfirm_);
    in.read("nn", Username_);
}

void AddFriendModel::parse(std::string_view json)
{
    const JsonDocument in = parseOrLog(json, "parse AddFriendModel json {}!");
    in.read("nn", NickName_);
    in.read("rec", Rec_);
    in.read("uid", UserId_);
}

void SystemNoticeModel::parse(std::string_view json)
{
    const JsonDocument in = parseOrLog(json, "parse SystemNoticeModel json {}!");
    in.read("nt", Nt_);
    in.read("ln", LevelNo_);
    in.read("c", Coin_);
    in.read("uid", UserId_);
}

void SystemMaintenance::parse(std::string_view json)
{
    const JsonDocument in = parseOrLog(json, "parse SystemMaintenance json {}!");
    in.read("mtt", MaintainTimeRemaing_);
    in.read("ttm", TimeToMaintain_);
}

} // namespace Z708::Core
