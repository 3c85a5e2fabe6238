#[derive(KestrionAvroDecode)]
#[kestrion_export(body)]
pub struct Message {
    pub body: String,
}
