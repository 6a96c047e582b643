#pragma once

#include "ui/tables/common/TableStyle.h"

/// The values that the six card tables pass up to `SeatedTableScene`.
namespace CardTableStyles {

SeatedTableStyle tienLen();
/// Its back key also removes the child with `kSamBoxTag`.
SeatedTableStyle samLoc();
SeatedTableStyle phom();
SeatedTableStyle xiTo();
SeatedTableStyle lieng();
SeatedTableStyle poker();
SeatedTableStyle mauBinh();
SeatedTableStyle chan();

constexpr int kSamBoxTag = 2104;

} // namespace CardTableStyles
