# Every scene and template file of the repository builds without an error.
rumbler_e2e(check_assets --check-assets CHECK "output:: no errors")
# The engine's sample scene loads from its file and runs headless: 30 frames, 25 physics steps.
rumbler_e2e(scene_file_sample --headless --frames 30 --scene engine/Sample --data-dir @WORK@/data
            CHECK state:scene=engine/Sample state:frames=30 state:fixedSteps=25)
# The garage opens on a fresh data folder and runs three seconds headless: it shows the house,
# and the first map node is open.
rumbler_e2e(house_garage --headless --scene House --seconds 3 --data-dir @WORK@/data
            CHECK state:scene=House state:garage.plane=House state:game.Levels.levels.0.isOpen=true
                  state:game.Levels.levels.1.isOpen=false)
