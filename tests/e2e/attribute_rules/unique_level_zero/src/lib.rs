#[derive(KestrionAvroDecode)]
pub struct Item {
    #[kestrion_unique(0)]
    pub id: u32,
}
