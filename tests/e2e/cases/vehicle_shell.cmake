# Pim climbs in by the back ladder (the shell turns see-through) and leaves by dropping off the
# open back of the ground floor instead of the ladder: once he stands outside, the shell covers the
# interior again and the game counts him outside.
rumbler_e2e(shell_closes_when_pim_drops_off --headless --scene DriveCar --node 1 --seed 1 --seconds 10 --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/drop_off_the_back.txt
            CHECK state:driver.inCar=false state:vehicle.isOpenShell=true state:game.playerInTheCar=false
                  event:SetShellClose)
