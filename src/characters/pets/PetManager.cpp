/*
 * Keeps the pets on the map in one list, searched by the owner's id, and lends them figures from
 * the pool while pets are shown. Hiding takes the figures away but leaves the entries, so showing
 * them again needs no new data. Adding a pet that is already listed renews its data and, if pets
 * are shown, its figure too.
 */
#include "characters/pets/PetManager.hpp"

#include "core/PoolingObject.hpp"
#include "core/SettingManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {

void Pet::InitVisual(Node& holder) {
    // A pet whose master is gone gets no figure, even when all pets are shown again.
    if (!_master) {
        return;
    }
    if (!_visual) {
        _visual = PoolingObject::Instance()->Get<PetVisual>("PetVisual");
        _visual->GetNode().SetParent(&holder);
    }
    // Runs for a figure already in use as well, which is how data renewed by `AddPet` reach it.
    _visual->Init(_data, *_master);
}

void Pet::DisposeVisual() {
    if (PetVisual* visual = _visual.Get()) {
        visual->Dispose();
        PoolingObject::Instance()->ReturnObject(*visual);
    }
}

void Pet::UpdateData(const Data_PetProperties& data, Node& master) {
    _data = data;
    _master = master;
}

PetManager& GameManager::Pets() {
    return Part<PetManager>();
}

PetManager::PetManager(GameManager& game) : WorldPart(game), _isActive(Service<SettingManager>().ShowPet) {
    // A part of the world listens as long as the world lives, and the hub ends with it.
    game.Hub().AddSub_ShowPetGlobal({this, &PetManager::SetShowVisualPetGlobal});
}

void PetManager::AddPet(const Data_PetProperties& data, Node& master) {
    Pet* pet = GetPet(data.IdPlayer);
    if (pet) {
        pet->UpdateData(data, master);
    } else {
        pet = &_pets.emplace_back(data, master);
    }
    if (_isActive) {
        pet->InitVisual(_game.PetHolder());
    }
}

void PetManager::RemovePet(std::int64_t idPlayer) {
    if (const auto pet = std::ranges::find(_pets, idPlayer, &Pet::GetId); pet != _pets.end()) {
        // The figure goes back first, because the entry holds the reference through which it is
        // returned.
        pet->DisposeVisual();
        _pets.erase(pet);
    }
}

void PetManager::RemoveAllPet() {
    for (Pet& pet : _pets) {
        pet.DisposeVisual();
    }
    _pets.clear();
}

Pet* PetManager::GetPet(std::int64_t idPlayer) {
    const auto pet = std::ranges::find(_pets, idPlayer, &Pet::GetId);
    return pet != _pets.end() ? &*pet : nullptr;
}

void PetManager::SetShowVisualPetGlobal(bool set) {
    _isActive = set;
    for (Pet& pet : _pets) {
        if (set) {
            pet.InitVisual(_game.PetHolder());
        } else {
            pet.DisposeVisual();
        }
    }
}

} // namespace solvarin
