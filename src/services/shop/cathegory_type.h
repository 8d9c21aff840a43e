#pragma once

namespace tarvelo::services {

/// The shop's tabs. The page of `All` shows its own items, and those of every other page as well.
enum class CathegoryType { All, Coins, Weapons, Characters, Packs, Special };

}  // namespace tarvelo::services
