# The vehicle's test track loads the Rumbler template and runs three seconds of physics headless:
# the vehicle has settled on the track where it starts, with Pim outside it.
rumbler_e2e(vehicle_test_track --headless --scene engine/VehicleTestTrack --seconds 3 --data-dir @WORK@/data
            CHECK state:fixedSteps=150 state:vehicle.position.1>1 state:vehicle.position.1<2
                  state:vehicle.position.0>-0.5 state:vehicle.position.0<0.5 state:driver.inCar=false)
# The driving level opens on node 1 and runs five seconds headless: level 1 with an empty tank,
# Pim outside by the vehicle, the mentor's greeting shown and the end station still broken.
rumbler_e2e(drive_car_level_one --headless --scene DriveCar --node 1 --seconds 5 --data-dir @WORK@/data
            CHECK state:scene=DriveCar state:game.selectLevel=1 state:vehicle.fuelNumber=0
                  state:driver.inCar=false state:level.gameEnd=false state:tutorial.bubble.shown=true
                  event:展示对话_进入游戏 event:终点设施_0)
