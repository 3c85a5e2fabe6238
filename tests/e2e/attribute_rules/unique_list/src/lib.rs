#[derive(KestrionAvroDecode)]
pub struct Item {
    #[kestrion_unique]
    pub tags: Vec<String>,
}
