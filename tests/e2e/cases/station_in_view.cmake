# Driving at full speed towards the end station, the view leads and widens enough that the
# station's middle (level.stationOnScreen, on a 1920 pixels wide screen) is on screen while the
# vehicle's front is still more than 16 units (a second and a half) short of the station's foot
# at 89: at 21.7 s the vehicle's middle is below x 67 (its front 6 further).
rumbler_e2e(station_in_view --headless --scene DriveCar --node 1 --seed 1 --seconds 21.7 --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/level1_full_speed.txt
            CHECK state:vehicle.position.0<67 state:vehicle.speed>10 state:level.stationOnScreen.0<1900)
