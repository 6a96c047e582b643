/*
 * Copies mail rows and an opened mail from JSON into fields. The elements of an opened mail's data
 * all write the same fields, so the last one to supply a key wins.
 */
#include "webservice/models/MailModels.h"

namespace Z708::Core {

void MailInfo::parse(const JsonReader& in)
{
    in.read("id", ID_);
    in.read("u", U_);
    in.read("n", N_);
    in.read("t", T_);
    in.read("cdate", Date_);
    readFromText(in["isread"], IsRead_);
    in.read("url", Url_);
}

void MailDetails::readData(const JsonReader& data)
{
    for (const JsonReader& in : data.elements()) {
        in.read("id", ID_);
        in.read("avatar", Avatar_);
        in.read("n", N_);
        in.read("t", T_);
        in.read("cdate", Cdate_);
    }
}

} // namespace Z708::Core
