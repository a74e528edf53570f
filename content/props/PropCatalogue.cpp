#include "content/props/PropCatalogue.h"

#include "content/destruction/TornadoContent.h"

#include "engine_api/Engine.h"

namespace content {

namespace {

// Prices stay below the 3,000 a new player holds and nothing adds money, so every prop can be
// bought, though not all of them: the purse is a choice (the tank alone takes nearly all of it).

// First panel. 0-31 stand in rows facing each other, 48 and 49 are thrown, 53 cycles through the
// gems, 54 and above keep their own rotation; the multi-piece props carry the piece counts of the
// placement controller's count table.
const std::vector<PropEntry> kFirst = {
    {0, "Man", "Man"},
    {1, "Woman", "Woman"},
    {2, "Child", "Child"},
    {3, "Police Officer", "Police", 600},
    {4, "Firefighter", "Firefighter", 600},
    {5, "Chef", "Chef"},
    {6, "Builder", "Builder"},
    {7, "Robot", "Robot", 1500},
    {8, "Snowman", "Snowman"},
    {9, "Toy Soldier", "Soldier"},
    {10, "Dog", "Dog"},
    {11, "Cat", "Cat"},
    {12, "Horse", "Horse", 800},
    {13, "Bear", "Bear", 1200},
    {14, "Giraffe", "Giraffe", 2000},
    {15, "Elephant", "Elephant", 2500},
    {16, "Rabbit", "Rabbit"},
    {17, "Fox", "Fox"},
    {18, "Zebra", "Zebra", 1000},
    {19, "Lion", "Lion", 1800},
    {20, "Penguin", "Penguin"},
    {21, "Duck", "Duck"},
    {22, "Owl", "Owl"},
    {23, "Frog", "Frog"},
    {24, "Pine Tree", "Pine"},
    {25, "Oak Tree", "Oak"},
    {26, "Birch Tree", "Birch"},
    {27, "Palm Tree", "Palm", 700},
    {28, "Fence", "Fence"},
    {29, "Street Lamp", "Lamp Post"},
    {30, "Traffic Cone", "Cone"},
    {31, "Teddy Bear", "Teddy"},
    {32, "Brick House", "House", 1000},
    {33, "Block Pyramid", "Pyramid"},
    {34, "Chair", "Chair"},
    {35, "Ball Pyramid", "Balls"},
    {36, "Step Pyramid", "Temple", 1500},
    {37, "Brick Wall", "Wall"},
    {38, "Can Stack", "Cans"},
    {39, "Crate Stack", "Crates"},
    {40, "Table", "Table"},
    {41, "Sofa", "Sofa"},
    {42, "Bed", "Bed"},
    {43, "Bookshelf", "Shelf"},
    {44, "Wardrobe", "Wardrobe"},
    {45, "Floor Lamp", "Lamp"},
    {46, "Bowling Pins", "Pins"},
    {47, "Domino Snake", "Snake", 500},
    {48, "Bowling Ball", "Bowling"},
    {49, "Beach Ball", "Beach Ball"},
    {50, "Block Tower", "Tower", 2000},
    {51, "Castle", "Castle", 2800},
    {52, "Staircase", "Stairs", 1200},
    {53, "Gem Ruby", "Gem", 800},
    {54, "Present", "Present"},
    {55, "SmartPhone", "Phone"},
    {56, "TargetRay", "Target", 1200},
    {57, "DemolitionTower", "Demolition", 2500},
    {58, "Mailbox", "Mailbox"},
    {59, "Park Bench", "Bench"},
    {60, "Fire Hydrant", "Hydrant"},
    {61, "Bush", "Bush"},
    {62, "Sunflower", "Sunflower"},
    {63, "Boulder", "Boulder"},
    {64, "Piano", "Piano", 2200},
    {65, "Toy Rocket", "Toy Rocket"},
    {66, "Giant Dice", "Dice"},
    {67, "Spinning Top", "Top"},
    {68, "Rubber Duck", "Rubber Duck"},
};

// Second panel. Limited props (limit above 0) may stand only that many at once; 1 and 41+ keep the
// identity rotation, the others are placed turned by -90 degrees about x (their templates turn back).
// 41 is the tank, 42-46 stand only on the ground, 48 leans in a row, 49 flies along a flight path.
// The herd animals and the food are templates of the animal part of the content.
const std::vector<PropEntry> kSecond = {
    {0, "Pastura Sheep Mobile", "Sheep"},
    {1, "Bus", "Bus", 1000, 0, 3},
    {2, "Pastura Cow Mobile", "Cow"},
    {3, "Pastura Piggy Mobile", "Pig"},
    {4, "Red Car", "Car", 0, 0, 10},
    {5, "Pastura Chicken Mobile", "Chicken"},
    {6, "Pastura Rat Mobile", "Rat"},
    {7, "Taxi", "Taxi", 0, 0, 10},
    {8, "Police Car", "Police Car", 800, 0, 10},
    {9, "Fire Truck", "Fire Truck", 1500, 0, 5},
    {10, "Delivery Truck", "Truck", 0, 0, 5},
    {11, "Pickup", "Pickup", 0, 0, 10},
    {12, "Van", "Van", 0, 0, 10},
    {13, "Ice Cream Truck", "Ice Cream", 1200, 0, 5},
    {14, "Train Car", "Train Car", 0, 0, 6},
    {15, "Locomotive", "Locomotive", 2500, 0, 3},
    {16, "Tractor", "Tractor", 0, 0, 5},
    {17, "Bulldozer", "Bulldozer", 2000, 0, 3},
    {18, "Race Car", "Race Car", 2900, 0, 5},
    {19, "Jeep", "Jeep", 0, 0, 10},
    {20, "Motorbike", "Motorbike", 0, 0, 10},
    {21, "Bicycle", "Bicycle"},
    {22, "Scooter", "Scooter"},
    {23, "Sailboat", "Sailboat"},
    {24, "Helicopter", "Helicopter", 2600, 0, 3},
    {25, "Hot Air Balloon", "Balloon", 2000, 0, 3},
    {26, "Camper Van", "Camper", 0, 0, 5},
    {27, "Limousine", "Limo", 2400, 0, 3},
    {28, "Garbage Truck", "Garbage", 0, 0, 5},
    {29, "Cement Mixer", "Mixer", 0, 0, 5},
    {30, "Forklift", "Forklift", 0, 0, 5},
    {31, "Go-Kart", "Go-Kart"},
    {32, "Skateboard", "Skateboard"},
    {33, "Shopping Cart", "Cart"},
    {34, "Wheelbarrow", "Barrow"},
    {35, "Sled", "Sled"},
    {36, "Canoe", "Canoe"},
    {37, "Golf Cart", "Golf Cart", 0, 0, 2},
    {38, "Ambulance", "Ambulance", 1500, 0, 5},
    {39, "School Bus", "School Bus", 1800, 0, 3},
    {40, "Crane", "Crane", 2700, 0, 2},
    {41, "Tank", "Tank", 2950, 0.7f, 1},
    {42, "Tent", "Tent"},
    {43, "Well", "Well"},
    {44, "Windmill", "Windmill", 1000},
    {45, "Lighthouse", "Lighthouse", 2500},
    {46, "Log Cabin", "Cabin", 700},
    {47, "Food", "Food"},
    {48, "Leaning Book", "Book"},
    {49, "Fighter", "Fighter Jet", 2500},
    {50, "UFO", "UFO", 2700},
    {51, "Space Rocket", "Rocket", 2600},
    {52, "Campfire", "Campfire"},
    {53, "Tornado", "Tornado", 0, 0, 2},
};

}  // namespace

const std::vector<PropEntry>& FirstPanelProps() {
    return kFirst;
}

const std::vector<PropEntry>& SecondPanelProps() {
    return kSecond;
}

std::string PropButtonName(const PropEntry& entry) {
    return entry.label + " (" + std::to_string(entry.number) + ")";
}

std::vector<std::string> GemTemplateNames() {
    return {"Gem Ruby", "Gem Emerald", "Gem Sapphire", "Gem Amethyst", "Gem Diamond"};
}

std::vector<std::string> DecorationTemplateNames() {
    return {"Aura Gold", "Aura Rainbow", "Aura Frost"};
}

std::vector<std::string> FlightPathNames() {
    return {"Flight Path Loop", "Flight Path Figure Eight", "Flight Path High Circle"};
}

void RegisterPropTemplates(eng::Engine& e) {
    RegisterFigureProps(e);
    RegisterAnimalProps(e);
    RegisterNatureProps(e);
    RegisterFurnitureProps(e);
    RegisterToyProps(e);
    RegisterPieceProps(e);
    RegisterVehicleProps(e);
    RegisterMachineProps(e);
    RegisterTornadoTemplate(e);
}

}  // namespace content
