/*
 * Pairs a card type with the sprite, material and colours used to draw it. There are no setters:
 * private fields are exposed by name through DescribeFields, and other code reads them through the
 * accessors.
 */
#pragma once
// The looks of an upgrade node card: Default (buyable), Max (the node needs
// a higher tier) and Lock (too few coins).
#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "game/lobby/RecordFields.h"

namespace Quarn::Lobby {

// Values must stay contiguous from 0, because the parser casts an array index straight to this
// type.
enum class ECardType : int32_t { Default = 0, Max = 1, Lock = 2 };
// Returns false for an unknown name and leaves out untouched, so initialise it beforehand.
bool TryParseEnumName(std::string_view name, ECardType& out);

class UpgradeCardResource {
public:
    ECardType CardType() const { return _cardType; }
    const std::shared_ptr<Engine::Sprite>& CardSprite() const { return _cardSprite; }
    const std::shared_ptr<Engine::Material>& PriceMaterial() const { return priceMaterial; }
    Engine::Color NameColor() const { return _nameColor; }
    Engine::Color ThumbnailColor() const { return _thumbnailColor; }
    Engine::Color UpgradeNameColor() const { return _upgradeNameColor; }
    Engine::Color UpgradeValueColor() const { return _upgradeValueColor; }
    Engine::Color PriceColor() const { return _priceColor; }

    static void DescribeFields(RecordFields<UpgradeCardResource>& f);

private:
    // A look with nothing filled in is a Default card in white, with null sprite and material
    // pointers; check those before dereferencing.
    ECardType _cardType = ECardType::Default;
    std::shared_ptr<Engine::Sprite> _cardSprite;
    std::shared_ptr<Engine::Material> priceMaterial;
    Engine::Color _nameColor = Engine::Color::White();
    Engine::Color _thumbnailColor = Engine::Color::White();
    Engine::Color _upgradeNameColor = Engine::Color::White();
    Engine::Color _upgradeValueColor = Engine::Color::White();
    Engine::Color _priceColor = Engine::Color::White();
};

}  // namespace Quarn::Lobby
