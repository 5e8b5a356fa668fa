#include "authored/catalogue/building/looks.h"
#include "authored/catalogue/groups/groups.h"

namespace plonx {
namespace {

void BuildBall(ObjectBuilder& ball) {
    ball.HasLooks();
    ball.CircleBody(materials::Rubber.WithDensity(250).WithBounce(0.75f));
}

ObjectSheet Ball() {
    return {.Id = "ball",
            .Name = "Ball",
            .Picture = "playroom/ball_beach",
            .Build = BuildBall,
            .Looks = MakeLooks({{{"playroom/ball_beach"}},
                                {{"playroom/ball_basket"}},
                                {{"playroom/ball_football"}},
                                {{"playroom/ball_star"}}})};
}

}  // namespace

ObjectSheets PlayroomObjects() {
    return {Ball()};
}

}  // namespace plonx
