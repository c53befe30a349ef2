#include "game/numbers/CoinUnitSource.h"

#include "engine/core/World.h"

namespace Com::Orvane::Core::Utils {
namespace {
// Wiring set once by static registration, like a type registry; it holds no game state.
CoinUnitSource::Provider& DefaultProvider()
{
    static CoinUnitSource::Provider provider;
    return provider;
}
} // namespace

void CoinUnitSource::SetDefaultProvider(Provider provider)
{
    DefaultProvider() = std::move(provider);
}

CoinUnitSource::CoinUnitSource() : m_provider(DefaultProvider()) {}

CoinUnitSource* CoinUnitSource::Current()
{
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->Get<CoinUnitSource>() : nullptr;
}

} // namespace Com::Orvane::Core::Utils
