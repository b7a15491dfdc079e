#pragma once

#include "characters/pets/PetVisual.hpp"
#include "world/WorldPart.hpp"

#include <vector>

namespace solvarin {

/// A character's pet. It has a figure only while pets are shown.
class Pet {
public:
    Pet(const Data_PetProperties& data, Node& master) : _data(data), _master(master) {}

    std::int64_t GetId() const { return _data.IdPlayer; }

    /// Null while hidden.
    PetVisual* Visual() const { return _visual.Get(); }

    void InitVisual(Node& holder);
    void DisposeVisual();
    void UpdateData(const Data_PetProperties& data, Node& master);

private:
    Data_PetProperties _data;
    Ref<Node> _master;
    Ref<PetVisual> _visual;
};

/// The pets on the map, at most one to an owner; reached as `Game().Pets()`.
class PetManager : public WorldPart {
public:
    explicit PetManager(GameManager& game);

    /// In place of the owner's pet, if there is one.
    void AddPet(const Data_PetProperties& data, Node& master);

    void RemovePet(std::int64_t idPlayer);
    void RemoveAllPet();

    /// Null when there is none. Good until a pet is added or removed.
    Pet* GetPet(std::int64_t idPlayer);
    bool CheckPetExist(std::int64_t idPlayer) { return GetPet(idPlayer) != nullptr; }

    void SetShowVisualPetGlobal(bool set);
    bool GetActiveGlobal() const { return _isActive; }

private:
    std::vector<Pet> _pets;
    bool _isActive;
};

} // namespace solvarin
