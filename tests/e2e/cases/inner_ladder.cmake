# Pim climbs the vehicle's inner ladder with W held long past its top: he stands on the upper
# floor (about 3.6 above the vehicle's origin, vehicle at rest near y 1.56), off the ladder, and
# stays there while he walks along it; S brings him back down to the ground floor.
rumbler_e2e(inner_ladder_up --headless --scene DriveCar --node 1 --seed 1 --seconds 16 --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/inner_ladder.txt
            CHECK state:driver.isInLadder=false state:driver.inCar=true state:driver.canjump=true
                  state:driver.position.1>5.1 state:driver.position.1<5.3 state:driver.position.0>-1)
rumbler_e2e(inner_ladder_down --headless --scene DriveCar --node 1 --seed 1 --seconds 22 --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/inner_ladder.txt
            CHECK state:driver.isInLadder=false state:driver.inCar=true state:driver.position.1>2.6
                  state:driver.position.1<2.9 event:PlayerDownOutTheLadder)
