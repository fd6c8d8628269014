# The HUD's fuel gauge shows the tank: no cell lit on the empty tank Pim finds at the start, about
# half the cells once the large cube is fed in (the condition gauge beside it stays full).
rumbler_e2e(hud_fuel_empty --headless --scene DriveCar --node 1 --seed 1 --seconds 5 --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/level1_child.txt
            CHECK state:level.hud.fuel=0% state:level.hud.fuelCells=0 state:level.hud.conditionCells=10)
rumbler_e2e(hud_fuel_fed --headless --scene DriveCar --node 1 --seed 1 --seconds 14 --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/level1_child.txt
            CHECK state:vehicle.fuelNumber>800 state:level.hud.fuelCells=5 state:level.hud.condition=100%
                  event:添加燃料)
